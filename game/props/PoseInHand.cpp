/*
 * Attaches a part to a hand and overwrites its whole local transform.
 */
#include "game/props/PoseInHand.hpp"

#include "engine/core/Transform.hpp"
#include "game/TransformStruct.hpp"

void PoseInHand(Engine::Transform& part, Engine::Transform* hand, const TransformStruct& pose) {
  if (!hand) return;
  // The world pose is not kept, as the local pose is set next.
  part.SetParent(hand, false);
  part.set_localPosition(pose.m_Position);
  part.set_localEulerAngles(pose.m_Rotation);
  part.set_localScale(pose.m_Scale);
}
