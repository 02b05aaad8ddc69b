#pragma once
#include <string_view>

#include "game/SnapperHolder.hpp"

// A slot that takes an object only when it is released within m_MinDistance (x and y) of the slot,
// even inside its trigger. Main thread only.
class SnapperHolderDistance : public SnapperHolder {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SnapperHolderDistance";

  float m_MinDistance = 1;

  // Nothing beyond m_MinDistance; otherwise the slot's snap, whose hand-back first switches go's
  // ordering on and frees the slot.
  void SnapDelegate(Snapper* go, bool withsound) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
