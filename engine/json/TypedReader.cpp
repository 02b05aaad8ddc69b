/*
 * Sets up the plain-JSON field walk, in which a misfit value is a fault and the mode decides
 * whether undeclared members are too.
 */
#include "engine/json/TypedReader.hpp"

#include "engine/json/Parse.hpp"

namespace Engine::Json {

namespace {
JsonReadPolicy::Undeclared UndeclaredMembers(ReadMode mode) {
  return mode == ReadMode::Strict ? JsonReadPolicy::Undeclared::Fail : JsonReadPolicy::Undeclared::Ignore;
}
}  // namespace

// Members are initialised in declaration order: path_ must precede root_, and run_ and root_ must
// precede walk_.
TypedReader::TypedReader(const nlohmann::json& object, ReadMode mode, std::string path)
    : run_(Policy(mode), {}),
      path_(std::move(path)),
      root_{nullptr, path_},
      walk_(object, run_, root_) {}

JsonReadPolicy TypedReader::Policy(ReadMode mode) {
  return JsonReadPolicy{JsonReadPolicy::Misfit::Fail, UndeclaredMembers(mode), JsonReadPolicy::Dialect::PlainJson,
                        static_cast<int32_t>(kMaxDepth), nullptr};
}

}  // namespace Engine::Json
