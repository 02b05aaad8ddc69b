#pragma once

namespace Engine::Ports {

// Adds the input script's debug panel step to the current World's grammar (InputScript::RegisterStep):
//   press CATEGORY TITLE   runs the debug panel's button TITLE in CATEGORY
//                          (LocalDebugPanel::PressButton), waiting at most 500 frames for it to be
//                          added; it fails at once when the World's panel is not a local one.
void RegisterDebugPanelSteps();

}  // namespace Engine::Ports
