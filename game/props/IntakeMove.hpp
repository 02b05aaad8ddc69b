#pragma once
#include "engine/maths/Vector3.hpp"

class TweenPosition;
namespace Engine {
class GameObject;
}

// Tweens the object (world space, ease in-out, over `seconds`) until its bottom lies `above` over the
// intake point, in x over it and at its own depth; the tween's earlier finish actions are cleared.
// The gift machine and the gift bag take objects in this way.
TweenPosition* MoveAboveIntake(Engine::GameObject& object, Engine::Vector3 intake, float above, float seconds);
