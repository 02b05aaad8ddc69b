#pragma once
#include <memory>

#include "engine/json/ReadMode.hpp"

// The default member mapping of the JSON reader and writer: a type maps its members through its
// field listing (VisitFields) in declaration order. Stateless, so one instance serves every thread.
class JsonContractResolver {};

// Settings of the JSON reader and writer. A value, read-only once made, so workers may share one.
// Reads with any of them skip members the target type does not declare.
struct JsonSettings {
  bool indented = false;
  // Written values carry no type-name metadata.
  bool typeNameMetadata = false;
  // A reference back to an object already being written is left out instead of failing.
  bool ignoreReferenceLoops = true;
  std::shared_ptr<const JsonContractResolver> contractResolver;
  Engine::Json::ReadMode readMode = Engine::Json::ReadMode::Lenient;
};
