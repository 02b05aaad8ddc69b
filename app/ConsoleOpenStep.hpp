#pragma once

namespace PlayHouse {

// Adds the program's input script step "console-open" to the current World's grammar: finger 0 plays
// the developer console's secret gesture (down on another region, then through the centres of the
// gesture's regions, a frame each, then lifts) and, once the PIN pad asks, the build's PIN answers it
// on the local debug panel; the step
// ends when the panel shows. Both locks come from the build settings and are never printed. Fails
// when the debug panel is not the local one or finger 0 is held by the script; times out when the pad
// does not open (the gesture was not recognised, or the pad stays closed after wrong PINs) or the
// panel does not show within 500 frames. Main thread only.
void RegisterConsoleOpenStep();

}  // namespace PlayHouse
