/*
 * Runs an endless routine that toggles the first child, next to a repeating call that logs the
 * count; the two share only `blinks`.
 */
#include "engine/runner/Blinker.hpp"

#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace Engine {

void Blinker::Start() {
  StartRoutine(Blink());
  InvokeRepeating("Report", 1.0f, 1.0f);
}

void Blinker::Report() {
  Console::Log("Demo: " + std::to_string(blinks) + " blinks by frame " + std::to_string(Time::frameCount()),
               ToString());
}

Routine Blinker::Blink() {
  while (true) {
    co_yield WaitForSeconds(0.5f);
    // The wait stands before this check, so an object without children is looked at again half a
    // second later instead of looping without a pause.
    if (transform()->childCount() == 0) continue;
    GameObject* lamp = transform()->GetChild(0)->gameObject();
    lamp->SetActive(!lamp->activeSelf());
    ++blinks;
  }
}

}  // namespace Engine
