/*
 * Links the rider on the board to the ride's start and stop. ActionUp looks up the rider and
 * stores two callbacks in the InertableObject, and both go through Ride, so starting and stopping
 * touch the same things. The callbacks are set before the base up runs.
 */
#include "game/props/SkateRide.hpp"

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "game/AnimationSnapper.hpp"
#include "game/Character.hpp"
#include "game/InertableObject.hpp"
#include "game/Snapper.hpp"

namespace {

void Ride(const Engine::Handle<Character>& rider, const Engine::Handle<Engine::ParticleSystem>& spray, bool on) {
  if (rider) rider->SetAnimatorState(std::string(SkateRide::kState), on);
  if (spray) spray->emission.enabled = on;
}

}  // namespace

void SkateRide::ActionUp(Engine::Vector3 mousePosition) {
  auto* seat = GetComponent<AnimationSnapper>();
  Character* rider = seat && seat->m_SnapObject ? seat->m_SnapObject->GetComponent<Character>() : nullptr;
  auto* board = GetComponent<InertableObject>();
  if (rider && board) {
    Engine::Transform* particle = transform()->Find(kParticle);
    Engine::Handle<Engine::ParticleSystem> spray(particle ? particle->GetComponent<Engine::ParticleSystem>() : nullptr);
    // The callbacks run later, so they hold handles, which Ride tests at that moment, rather than
    // raw pointers.
    Engine::Handle<Character> riding(rider);
    board->m_StartRide = [riding, spray] { Ride(riding, spray, true); };
    board->m_StopRide = [riding, spray] { Ride(riding, spray, false); };
  }
  InteractableObject::ActionUp(mousePosition);
}
