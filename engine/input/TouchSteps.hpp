#pragma once
#include "engine/input/ScriptStep.hpp"

namespace Engine::TouchSteps {

// Adds the input script's touch steps; each point (ScriptPoint) is worked out when its step starts:
//   tap P                   finger 0 down at P in one frame and up in the next
//   drag F P P … in N       finger F down at the first point, moved along the points over N frames,
//                           up in one more
//   touch F P | move F P | up F   one finger down, moved or lifted, a frame each, so that several
//                           fingers can be down at once
// A finger held down by the script's steps cannot go down again, nor can one not held move or lift.
void Add(StepFactories& steps);

}  // namespace Engine::TouchSteps
