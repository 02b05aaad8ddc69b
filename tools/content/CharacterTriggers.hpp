#pragma once

namespace Engine {
class GameObject;
}
class Workbench;

// The places on a character template that take items: the head (hats, glasses, beards, with its
// "EyesOpen" and "BeardParent"), both hands with their "Hand" sprites, the body, the feet (with the
// shoe bones) and the neck. Each is a trigger of a kinematic body on the layer that touches ignore,
// so that a touch on the character finds the character.
namespace CharacterTriggers {

void Add(Workbench& bench, Engine::GameObject& character);

}  // namespace CharacterTriggers
