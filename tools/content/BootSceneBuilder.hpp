#pragma once

class ContentSet;

// The scene "Boot": the start-up registry Services with its parents (the GUI, the system objects, the
// camera-space objects and the main screen's top-left edge) and the game's LevelLoader, which starts
// the state machine.
namespace BootSceneBuilder {

void Build(ContentSet& set);

}  // namespace BootSceneBuilder
