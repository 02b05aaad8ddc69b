#pragma once
#include <cstdint>

#include "engine/maths/Vector3.hpp"

class CameraControll;
namespace Engine {
class GameObject;
}

// The object of a floor, which loose objects of that floor are parented to: floor −1 stands for the
// floor under `position` (else the current one) and an index past either end for the nearest floor,
// so no index is ever out of range. Null without a camera controller or with no object for the floor.
Engine::GameObject* FloorObjectOf(CameraControll* camera, int32_t floor, Engine::Vector3 position);
