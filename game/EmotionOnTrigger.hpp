#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "game/ExpressionType.hpp"

// On a hat or similar item: dragged onto a head, it makes the character pull m_Emotion (unless the
// character is still sounding an expression) and, with m_CloseEyes, shut its eyes until the item
// leaves the head. Main thread only.
class EmotionOnTrigger : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "EmotionOnTrigger";

  bool m_CloseEyes = false;
  ExpressionType m_Emotion = ExpressionType::Neutral;

  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
