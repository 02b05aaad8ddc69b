#pragma once
#include "engine/core/Behaviour.hpp"

namespace Engine {

class GameObject;

// Alpha, interactivity and raycast blocking for a subtree. Groups multiply up the tree until one
// that ignores its parent groups; a disabled group counts for nothing.
class CanvasGroup : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "CanvasGroup";

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What the groups on the object and its ancestors make of it.
  static Effect EffectOn(const GameObject& object);

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
