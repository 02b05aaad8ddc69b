#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

// The element kinds of the state toggles live in this namespace (the container `StateToggleElement`
// holds nothing else), each in its own header.
namespace Quillon::Services::Utils::StateToggleElement {

// One visual element of a state toggle: it drives one target and keeps one value per state index.
// Elements are stored by reference in the toggle's element list (register every kind with
// Engine::TypeRegistry<IElementBase>), so each keeps its concrete kind. Main thread only.
class IElementBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.StateToggleElement",
                                    typeName = "IElementBase";

  virtual ~IElementBase() = default;

  // Slot 0. The owning toggle's states as (display name, state index), one pair per state in the
  // toggle's order; afterwards the element holds a value for every index of the list.
  virtual void SetValuesCount(const std::vector<std::pair<std::string, int32_t>>& list) = 0;
  // Slot 1. Writes into the target the value `percentage` (0 to 1) of the way from the captured start
  // value to the value of state `toIndex`; at 1 the target shows that state.
  virtual void Update(float percentage, int32_t toIndex) = 0;
  // Slot 2. Captures the target's present value as the start of a blend; called before its first Update.
  virtual void RegisterTransitionStart() = 0;
  // Slot 3. The engine object the element drives; a null handle when there is none.
  virtual Engine::Handle<Engine::Object> MaybeGetObjectTarget() const = 0;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
