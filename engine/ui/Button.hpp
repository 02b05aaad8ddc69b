#pragma once
#include "engine/core/EngineEvent.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

// A selectable that raises onClick when clicked with the left button while it is active and
// interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Button";

  EngineEvent<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& eventData) override;
  void VisitFields(FieldVisitor& v) override;

 private:
  EngineEvent<> onClick_;
};

}  // namespace Engine
