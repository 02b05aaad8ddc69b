#pragma once

struct TransformStruct;
namespace Engine {
class Transform;
}

// Parents the part under the hand bone with the local pose; nothing without a hand.
void PoseInHand(Engine::Transform& part, Engine::Transform* hand, const TransformStruct& pose);
