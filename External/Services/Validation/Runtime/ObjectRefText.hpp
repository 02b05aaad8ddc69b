/*
 * Shared text builder for references that name a single object.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace Validation::detail {

// "[<label>=<name, or null when gone>, path=<path>]"
inline std::string ObjectRefText(std::string_view label, const Engine::Handle<Engine::Object>& o, const std::string& path) {
  // The handle is tested before name() is reached through it. The label needs the explicit
  // std::string, as a string_view does not concatenate with +.
  return "[" + std::string(label) + "=" + (o ? o->name() : std::string("null")) + ", path=" + path + "]";
}

}  // namespace Validation::detail
