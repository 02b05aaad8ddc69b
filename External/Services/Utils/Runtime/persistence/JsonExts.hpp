#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/json/Json.hpp"

namespace Quillon::Services::Utils {

// One node of a parsed JSON document into a typed value, leniently (members T does not declare are
// ignored, missing ones keep T's defaults). A value of the wrong kind throws Engine::Json::JsonError.
class JsonExts {
 public:
  JsonExts() = delete;

  template <class T>
  static T ToObjectFaster(const nlohmann::json& token) {
    return Engine::Json::ToObject<T>(token, Engine::Json::ReadMode::Lenient);
  }
  // The same conversion; the engine makes a fresh reader for every call, so both share one path.
  template <class T>
  static T ToObjectFasterComplex(const nlohmann::json& token) {
    return ToObjectFaster<T>(token);
  }
};

}  // namespace Quillon::Services::Utils
