/*
 * Counts a timer down in fixed steps and moves to the other of two frames whenever it drops below
 * zero.
 */
#include "External/Services/Moreapps/Runtime/EyesBlinker2.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/random/Random.hpp"

void EyesBlinker2::FixedUpdate() {
  _time -= Engine::Time::fixedDeltaTime();
  if (_time < 0) NextFrame();
}

void EyesBlinker2::NextFrame() {
  _frame = (_frame + 1) % 2;
  _time = _frame == 1 ? Engine::Random::Range(0.1f, 0.25f) : Engine::Random::Range(1.0f, 6.0f);
  // Frame and time have already advanced, so the cycle keeps running without _eyes.
  if (!_eyes) return;
  for (int32_t i = 0; i < _eyes->childCount(); ++i) _eyes->GetChild(i)->gameObject()->SetActive(i == _frame);
}

void EyesBlinker2::VisitFields(Engine::FieldVisitor& v) { v("_eyes", _eyes); }
