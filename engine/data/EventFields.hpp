#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EngineEvent.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/PersistentCall.hpp"
#include "engine/data/StoredStruct.hpp"
#include "support/EnumTraits.hpp"

// Engine events store their persistent calls: {"persistentCalls": [{"target": {"ref": 8},
// "methodName": "Show", "argumentKind": 1, "boolArgument": true, ...}]}. An argument is a bool, an
// int32, a float, a string or an object (passed to the method as Handle<Object>); other argument types
// set in code are not stored.
namespace Engine {

enum class PersistentArgumentKind : int32_t { None = 0, Bool = 1, Int = 2, Float = 3, String = 4, Object = 5 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::PersistentArgumentKind> {
  using K = Engine::PersistentArgumentKind;
  static constexpr std::string_view fullName = "Engine.PersistentArgumentKind";
  static constexpr std::array<std::pair<K, std::string_view>, 6> members{{{K::None, "None"},
                                                                          {K::Bool, "Bool"},
                                                                          {K::Int, "Int"},
                                                                          {K::Float, "Float"},
                                                                          {K::String, "String"},
                                                                          {K::Object, "Object"}}};
};

namespace Engine {

struct PersistentCallFields {
  Handle<Object> target;
  std::string methodName;
  PersistentArgumentKind argumentKind = PersistentArgumentKind::None;
  bool boolArgument = false;
  int32_t intArgument = 0;
  float floatArgument = 0;
  std::string stringArgument;
  Handle<Object> objectArgument;
  void VisitFields(FieldVisitor& v);
};

template <>
struct StoredProxy<PersistentCall> {
  using Proxy = PersistentCallFields;
  static Proxy From(const PersistentCall& call);
  static PersistentCall To(const Proxy& proxy);
};

template <class... Args>
struct StoredFields<EngineEvent<Args...>> {
  template <class V>
  static void Visit(EngineEvent<Args...>& event, V& v) {
    v("persistentCalls", event.persistentCalls());
  }
};

}  // namespace Engine
