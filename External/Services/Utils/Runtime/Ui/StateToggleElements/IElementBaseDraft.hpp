#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

// Stand-in for the toggles' element contract until the toggle core lands; replaced by its header.
namespace Quillon::Services::Utils::StateToggleElement {

class IElementBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "StateToggleElement.IElementBase";
  virtual ~IElementBase() = default;
  virtual void SetValuesCount(const std::vector<std::pair<std::string, int32_t>>& list) = 0;
  virtual void Update(float percentage, int32_t toIndex) = 0;
  virtual void RegisterTransitionStart() = 0;
  virtual Engine::Handle<Engine::Object> MaybeGetObjectTarget() = 0;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
