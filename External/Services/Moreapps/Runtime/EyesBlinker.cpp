/*
 * Counts a timer down in fixed steps and swaps two objects whenever it drops below zero.
 */
#include "External/Services/Moreapps/Runtime/EyesBlinker.hpp"

#include "engine/core/Time.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/random/Random.hpp"

void EyesBlinker::FixedUpdate() {
  _time -= Engine::Time::fixedDeltaTime();
  if (_time < 0) NextFrame();
}

void EyesBlinker::NextFrame() {
  // Flipped before the time is drawn, so the range fits the state that now begins: long for open,
  // short for closed.
  _areEyesOpenedNow = !_areEyesOpenedNow;
  _time = _areEyesOpenedNow ? Engine::Random::Range(1.0f, 6.0f) : Engine::Random::Range(0.1f, 0.25f);
  if (_eyesOpen) _eyesOpen->SetActive(_areEyesOpenedNow);
  if (_eyesClosed) _eyesClosed->SetActive(!_areEyesOpenedNow);
}

void EyesBlinker::VisitFields(Engine::FieldVisitor& v) {
  v("_eyesOpen", _eyesOpen);
  v("_eyesClosed", _eyesClosed);
}
