/*
 * Adds sound and a squash to a self-animating toy: applying the mount visual plays its audio
 * source, resetting it stops the sound, and landing flattens the toy until the next press.
 */
#include "game/props/Circle.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"

void Circle::ActionDown(Engine::Vector3 mousePosition) {
  SelfAnimating::ActionDown(mousePosition);
  transform()->set_localScale(Engine::Vector3::one);
}

void Circle::ApplyMountVisual(CharacterTrigger* trigger) {
  SelfAnimating::ApplyMountVisual(trigger);
  if (Engine::AudioSource* source = Source()) source->Play();
}

void Circle::ResetVisual(CharacterTrigger* trigger) {
  SelfAnimating::ResetVisual(trigger);
  if (Engine::AudioSource* source = Source()) source->Stop();
}

void Circle::DropSound() {
  SelfAnimating::DropSound();
  transform()->set_localScale(kLanded);
}

// Looked up on each call; null without an audio source, which both callers test.
Engine::AudioSource* Circle::Source() const { return GetComponent<Engine::AudioSource>(); }
