#pragma once
#include "engine/input/ScriptStep.hpp"

namespace Engine::FlowSteps {

// Adds the input script's steps that wait, press back, ask for a picture or end the run:
//   wait-active PATH [FRAMES]   until GameObject::Find(PATH) finds an object (at most FRAMES frames,
//                               500 when not given)
//   wait SECONDS                until that much unscaled time has passed
//   back                        the back key (Escape) down in one frame and up in the next
//   shot NAME                   asks for a picture of the screen named NAME at the end of the frame
//                               (the runner writes it with --shots, nothing happens without)
//   end                         quits the run cleanly; no later step runs
void Add(StepFactories& steps);

}  // namespace Engine::FlowSteps
