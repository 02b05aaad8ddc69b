/*
 * Picks a new start point and speed for the first animation state on each enabling; a 2-second
 * state may begin anywhere from 0 to 2 seconds in.
 */
#include "game/AnimationRandomStart.hpp"

#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/random/Random.hpp"

void AnimationRandomStart::OnEnable() {
  anim = GetComponent<Engine::Animation>();
  if (!anim || anim->states().empty()) return;
  Engine::AnimationState& state = *anim->states().front();
  state.set_time(Engine::Random::Range(0.0f, state.length()));
  state.set_speed(Engine::Random::Range(kMinSpeed, kMaxSpeed));
}
