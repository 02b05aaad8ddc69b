/*
 * Reads and writes on-or-off flags of scene objects, components, renderers, masks and particle
 * emitters. Extract gives the starting flag, OnEarlyOffLate turns it, the destination and the
 * fraction into a flag, and Apply writes that to the target or to each entry of a list.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ToggleElements.hpp"

#include "engine/ui/Graphic.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::GameObject;
using Engine::Handle;
using Engine::ParticleSystem;
using SceneObjects = std::vector<Handle<GameObject>>;
using Emitters = std::vector<Handle<ParticleSystem>>;

// From off to on, 0 gives off and 0.01 gives on; from on to off, 0.98 gives on and 0.99 gives off.
// Equal ends keep their value at any fraction.
bool detail::OnEarlyOffLate(float percentage, bool from, bool to) {
  return to ? from || percentage > 0.0f : from && percentage < 0.99f;
}

void ToggleSceneObject::Apply(const Handle<GameObject>& target, const bool& value) { target->SetActive(value); }
bool ToggleSceneObject::Extract(const Handle<GameObject>& target) const { return target->activeSelf(); }

void ToggleSceneObjects::Apply(const SceneObjects& target, const bool& value) {
  for (const auto& sceneObject : target) sceneObject->SetActive(value);
}
// A list with one object on and one off reads true, so a blend towards on activates both from
// fraction 0.
bool ToggleSceneObjects::Extract(const SceneObjects& target) const {
  for (const auto& sceneObject : target)
    if (sceneObject->activeSelf()) return true;
  return false;
}

void ToggleComponent::Apply(const Handle<Engine::Behaviour>& target, const bool& value) { target->set_enabled(value); }
bool ToggleComponent::Extract(const Handle<Engine::Behaviour>& target) const { return target->enabled(); }

void ToggleRenderer::Apply(const Handle<Engine::Renderer>& target, const bool& value) { target->set_enabled(value); }
bool ToggleRenderer::Extract(const Handle<Engine::Renderer>& target) const { return target->enabled(); }

// The mask's graphic rebuilds its mesh to follow the flag.
void ToggleShowMaskGraphic::Apply(const Handle<Engine::Mask>& target, const bool& value) {
  target->showMaskGraphic = value;
  // A mask without a graphic just has its flag changed.
  if (auto* graphic = target->GetComponent<Engine::Graphic>()) graphic->SetVerticesDirty();
}
bool ToggleShowMaskGraphic::Extract(const Handle<Engine::Mask>& target) const { return target->showMaskGraphic; }

void ToggleParticleEmission::Apply(const Handle<ParticleSystem>& target, const bool& value) {
  target->emission.enabled = value;
}
bool ToggleParticleEmission::Extract(const Handle<ParticleSystem>& target) const { return target->emission.enabled; }

void ToggleParticlesEmissions::Apply(const Emitters& target, const bool& value) {
  for (const auto& emitter : target) emitter->emission.enabled = value;
}
// The emptiness test must come first, since front() on an empty vector is undefined. Later
// emitters are not consulted: off then on reads false.
bool ToggleParticlesEmissions::Extract(const Emitters& target) const {
  return !target.empty() && target.front()->emission.enabled;
}

}  // namespace Quillon::Services::Utils::StateToggleElement
