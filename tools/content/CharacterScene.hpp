#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// The characters' places in the game scene: a few on every floor and the character panel with its
// row, rig, camera and the dock tweens it slides. Needs the character templates
// (CharacterContent::Build) first.
namespace CharacterScene {

// The panel "CharSelection" under the game's root; its rig lies far below the building.
void Panel(Workbench& bench, Engine::Transform* game);
// The anchored slides of the panel button and the floor buttons, on the docks under App.
void DockTweens(Engine::Transform* app);
// The floor's characters, standing on its ground.
void OnFloor(Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace CharacterScene
