/*
 * Counts between two numbers and writes the result as text. Each update goes through set_Number,
 * which outside callers can also use directly.
 */
#include "game/TweenTextNumber.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/ui/Text.hpp"
#include "support/NumberText.hpp"

void TweenTextNumber::set_Number(float value) {
  // Kept unrounded: from 0 to 10 at factor 0.25 stores 2.5 while the text shows 3.
  currentNumber = value;
  if (Engine::Text* text = Target()) text->set_text(Support::FormatNumber(value, "0") + m_Postfix);
}

void TweenTextNumber::Awake() { Target(); }

Engine::Text* TweenTextNumber::Target() {
  if (!target_) target_ = GetComponent<Engine::Text>();
  return target_.get();
}

void TweenTextNumber::OnUpdate(float factor, bool /*isFinished*/) {
  set_Number(from + Engine::Mathf::Clamp01(factor) * (to - from));
}

void TweenTextNumber::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
  v("m_Postfix", m_Postfix);
}
