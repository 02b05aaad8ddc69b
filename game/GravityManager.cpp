/*
 * Carries an object from the ground probe to its landing. ApplyGravity enters it in
 * m_FallingObjects, casts the three rays and takes the nearest hit; a longer drop becomes a
 * vertical tween whose end calls HitGround, while a short one reaches HitGround at once through
 * Land. HitGround takes the object off the list, and until then further calls for it are ignored.
 * The ledge slide is a second, horizontal tween started beside the vertical one.
 */
#include "game/GravityManager.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/CharRepositioning.hpp"
#include "game/Character.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenPositionX.hpp"
#include "game/TweenPositionY.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

// Compared with a squared length, so an offset shorter than 0.00001 counts as none.
constexpr float kZeroLengthSquared = 1e-10f;
constexpr float kMinSeconds = 0.1f;
constexpr float kMaxSeconds = 2;
constexpr size_t kLeft = 0, kRight = 2;

// With the divisor 10, a distance of 5 takes 0.5 s; 0.4 would give 0.04 s and is raised to 0.1,
// and 30 would give 3 s and is cut to 2.
float Seconds(float distance, float divisor) {
  return Engine::Mathf::Clamp(distance / divisor, kMinSeconds, kMaxSeconds);
}

}  // namespace

GravityManager* GravityManager::Of() {
  App* app = App::Instance().get();
  return app ? app->m_Gravity.get() : nullptr;
}

GravityManager::GroundHits GravityManager::CastGroundRays(GravityObject& go, Engine::Vector3 offset) {
  GroundHits hits;
  ObjectBottom* bottom = go.m_Bottom();
  // Without a bottom no ray is cast and all three hits keep their default state.
  if (!bottom) return hits;
  for (int32_t i = 0; i < 3; ++i) {
    Engine::Vector2 origin = Engine::Vector2(bottom->GetPointByIndex(i)) + Engine::Vector2(offset);
    hits[static_cast<size_t>(i)] = Engine::Physics2D::Raycast(origin, Engine::Vector2::down, kRayLength, go.m_Mask);
  }
  return hits;
}

// Distances 2, 0 and 3 give index 1, because a miss reads 0 and so beats real ground; 2, 2 and 2
// give index 2 through the <=.
size_t GravityManager::Nearest(const GroundHits& hits) {
  size_t nearest = 0;
  for (size_t i = 1; i < hits.size(); ++i)
    if (hits[i].distance() <= hits[nearest].distance()) nearest = i;
  return nearest;
}

bool GravityManager::IsAlreadyFalling(Engine::GameObject* go) const {
  return std::any_of(m_FallingObjects.begin(), m_FallingObjects.end(),
                     [go](const Engine::Handle<Engine::GameObject>& falling) { return falling.get() == go; });
}

void GravityManager::ApplyGravity(GravityObject* go, bool useSounds, Engine::Vector3 offset) {
  if (!go || IsAlreadyFalling(go->gameObject())) return;
  // Objects destroyed in mid-fall never reach HitGround, so their dead handles are swept out here.
  std::erase_if(m_FallingObjects, [](const auto& falling) { return !falling; });
  m_FallingObjects.emplace_back(go->gameObject());
  GroundHits hits = CastGroundRays(*go, offset);
  const Engine::RaycastHit2D& hit = hits[Nearest(hits)];
  float distance = hit.distance();
  // Inside this branch the hit is real, since a miss reads 0, and its transform can be used.
  if (distance > kPlaceDistance) {
    go->SetFalling(true);
    float seconds = Seconds(distance, go->m_FallMethod == PropertyTween::Method::BounceIn ? 5.0f : 10.0f);
    ObjectBottom* bottom = go->m_Bottom();
    // The tween moves the transform, not the bottom, so the bottom's centre is subtracted: ground
    // at y 2 and a centre of -0.5 put the transform at 2.5.
    float landing = hit.point().y - (bottom ? bottom->m_Center.y : 0.0f);
    // Handles, because the manager or the object may be gone when the tween ends; the callback
    // then does nothing.
    Engine::Handle<GravityManager> self(this);
    Engine::Handle<GravityObject> falling(go);
    TweenPositionY::Begin(
        go->gameObject(), seconds, go->transform()->position().y, landing, hit.transform()->position().z, true,
        go->m_FallMethod,
        [self, falling, hit, useSounds] {
          if (self && falling) self->HitGround(falling.get(), hit, useSounds);
        },
        go->m_Floor());
  } else {
    Land(go, hit, useSounds);
  }
  if (offset.sqrMagnitude() < kZeroLengthSquared) TweenHorizontal(hits, distance, go);
}

void GravityManager::Land(GravityObject* go, const Engine::RaycastHit2D& hit, bool useSounds) {
  Engine::Transform* transform = go->transform();
  Engine::Vector3 position = go->GetOrderedPosition(transform->position(), ZLayer::Idle, go->m_Floor());
  // The ground's depth is added to the layer's; with no ground below, the ordered position stands
  // alone.
  if (hit.collider()) position.z += hit.transform()->position().z;
  transform->set_position(position);
  HitGround(go, hit, useSounds);
}

void GravityManager::HitGround(GravityObject* go, const Engine::RaycastHit2D& hit, bool useSounds) {
  Engine::GameObject* object = go->gameObject();
  // The falling state is cleared before the ground check, so an object with nothing below it is
  // released as well.
  std::erase_if(m_FallingObjects, [object](const auto& falling) { return !falling || falling.get() == object; });
  go->SetFalling(false);
  Engine::Transform* ground = hit.transform();
  if (!ground) return;
  CameraControll* camera = go->m_CameraControll();
  if (camera && camera->m_ElevatorCollider && ground->gameObject() == camera->m_ElevatorCollider->gameObject())
    go->MoveToElevator();
  if (go->GetComponent<Character>())
    if (App* app = App::Instance().get(); app && app->m_Reposition) app->m_Reposition->RepositionCharacters();
  if (useSounds) go->DropSound();
  // A landing callback may land another object: each landing leases its own list.
  auto lease = landingLists_.Take();
  std::vector<GravityObject*>& gravities = lease.items();
  go->gameObject()->GetComponents<GravityObject>(gravities);
  for (GravityObject* gravity : gravities)
    if (gravity->m_HitGroundDelegate) {
      // Runs a copy, so a callback that clears or replaces the delegate does not destroy the one
      // being run.
      ActionDelegate landed = gravity->m_HitGroundDelegate;
      landed();
    }
}

// With 1 below the left side and 2 below the right, left is the near side and the difference of 1
// is enough for a slide to the left.
void GravityManager::TweenHorizontal(const GroundHits& hits, float distance, GravityObject* go) {
  bool nearIsRight = hits[kLeft].distance() > hits[kRight].distance();
  size_t nearSide = nearIsRight ? kRight : kLeft, farSide = nearIsRight ? kLeft : kRight;
  float dNear = hits[nearSide].distance(), dFar = hits[farSide].distance();
  if (Engine::Mathf::Abs(dFar - dNear) < kLedgeDifference) return;
  ObjectBottom* bottom = go->m_Bottom();
  if (!bottom) return;
  // The ray starts under the far side, lowered to the height of the near ground, and runs toward
  // the near side. The length to what it meets is the slide: 0.4 to the left takes x from 3 to
  // 2.6, and a miss leaves x unchanged.
  Engine::Vector2 origin =
      Engine::Vector2(bottom->GetPointByIndex(static_cast<int32_t>(farSide))) - Engine::Vector2(0, dNear);
  Engine::Vector2 direction = nearIsRight ? Engine::Vector2::right : Engine::Vector2::left;
  float slide = Engine::Physics2D::Raycast(origin, direction, kRayLength, go->m_Mask).distance();
  float x = go->transform()->position().x;
  // The divisor is 10 whatever the fall method, so a BounceIn fall can outlast its slide.
  TweenPositionX::Begin(go->gameObject(), Seconds(distance, 10.0f), x, nearIsRight ? x + slide : x - slide, true,
                        PropertyTween::Method::EaseIn, {});
}
