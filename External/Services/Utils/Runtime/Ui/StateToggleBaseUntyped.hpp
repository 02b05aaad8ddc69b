#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElement.IElementBase.hpp"

// The root of the state toggles, blind to the state type: the blend duration, the elements in the
// order they are driven, and the operations a holder uses to drive those elements. A stored object
// embedded in a component; run time only reads the stored fields.
class StateToggleBaseUntyped {
 public:
  using IElementBase = Quillon::Services::Utils::StateToggleElement::IElementBase;

  virtual ~StateToggleBaseUntyped() = default;

  // The editing hook: rebuilds every element's value list from the toggle's states; run-time code
  // never calls it.
  virtual void BeforeAccesingElementsOdDrawingThatField(bool allowGui) = 0;
  // Update(percentage, to) on every element, in list order; an element's error stops the loop.
  virtual void UpdateNested(float percentage, int32_t to) = 0;
  // RegisterTransitionStart() on every element, in list order.
  virtual void RegisterTransitionStart() = 0;

  int32_t numberOfElements() const { return static_cast<int32_t>(_elements.size()); }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_duration", self._duration);
    v.ByRef("_elements", self._elements);
  }

  // Stored: the length of a blend in seconds of game time.
  float _duration = 0.1f;
  // Stored by reference, so every entry keeps its element kind.
  std::vector<std::shared_ptr<IElementBase>> _elements;

 protected:
  StateToggleBaseUntyped() = default;
  StateToggleBaseUntyped(const StateToggleBaseUntyped&) = default;
  StateToggleBaseUntyped& operator=(const StateToggleBaseUntyped&) = default;
};
