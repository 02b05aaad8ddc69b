/*
 * Opens a gift box in two stages. ActionClick frees the toys and starts a growth tween, and the
 * end of that tween calls GrowDone, which plays the effects, shows the toys and removes the box.
 */
#include "game/XmasGiftOpen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/App.hpp"
#include "game/Particles.hpp"
#include "game/SoundManager.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {
constexpr float kParticleSeconds = 2;
constexpr float kDestroyDelay = 0.05f;
constexpr float kParticleBehind = 0.1f;
}  // namespace

void XmasGiftOpen::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  // Done before the growth, because children would scale with the box and be destroyed with it.
  for (const auto& toy : gifts)
    if (toy) toy->SetParent(transform()->parent());
  TweenScale* grow = TweenScale::Begin(gameObject(), kGrowSeconds, Engine::Vector3::one * kGrownScale);
  if (!grow) return;
  // Scaled time, so the growth slows and stops with the game clock.
  grow->ignoreTimeScale = false;
  Engine::Handle<XmasGiftOpen> self(this);
  grow->onFinished.AddListener([self] {
    if (self) self->GrowDone();
  });
}

void XmasGiftOpen::GrowDone() {
  // Without an App the effects are skipped, but the toys still appear and the box still goes.
  if (App* app = App::Instance().get()) {
    if (app->m_Sounds) app->m_Sounds->PlayOneShot(SoundType::GiftBoxPopUp);
    if (app->m_Particles) {
      // A box at z 3 gets its burst at z 3.1.
      const Engine::Vector3 behind = transform()->position() + Engine::Vector3(0, 0, kParticleBehind);
      app->m_Particles->CreateParticle(ParticleType::GiftOpen, behind, kParticleSeconds);
    }
  }
  for (const auto& toy : gifts)
    if (toy) toy->gameObject()->SetActive(true);
  Engine::Object::Destroy(gameObject(), kDestroyDelay);
}

void XmasGiftOpen::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("gifts", gifts);
}
