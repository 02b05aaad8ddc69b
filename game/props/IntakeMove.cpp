/*
 * Works out where the object's pivot must go so that its bottom point, not its pivot, ends over
 * the intake, then starts the tween there.
 */
#include "game/props/IntakeMove.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/ObjectBottom.hpp"
#include "packages/propertytween/TweenPosition.hpp"

TweenPosition* MoveAboveIntake(Engine::GameObject& object, Engine::Vector3 intake, float above, float seconds) {
  auto* bottom = object.GetComponent<ObjectBottom>();
  // Height of the bottom relative to the pivot: with intake.y 2, above 1 and centre -0.5, the
  // pivot goes to 3.5.
  float centre = bottom ? bottom->m_Center.y : 0;
  Engine::Vector3 target(intake.x, intake.y + above - centre, object.transform()->position().z);
  TweenPosition* move = TweenPosition::Begin(&object, seconds, target, true);
  move->method = PropertyTween::Method::EaseInOut;
  move->onFinished.RemoveAllListeners();
  return move;
}
