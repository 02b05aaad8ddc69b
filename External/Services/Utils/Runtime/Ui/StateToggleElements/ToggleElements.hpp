#pragma once
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseInstantEffect.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Mask.hpp"

// The on-or-off elements. They switch on early and off late, so during a blend from one look to
// another the objects of both looks show together: towards on, on once the fraction is above 0;
// towards off, still on (when it was) until the fraction reaches 0.99. Every update writes again.
namespace Quillon::Services::Utils::StateToggleElement {

namespace detail {
bool OnEarlyOffLate(float percentage, bool from, bool to);
// The object, or the first listed one (null for an empty list).
template <class T>
Engine::Handle<Engine::Object> FirstObject(const Engine::Handle<T>& target) {
  return target;
}
template <class T>
Engine::Handle<Engine::Object> FirstObject(const std::vector<Engine::Handle<T>>& targets) {
  return targets.empty() ? Engine::Handle<Engine::Object>() : Engine::Handle<Engine::Object>(targets.front());
}
}  // namespace detail

// An addition shared by the on-or-off kinds: their rule, and their (first) object as the target.
template <class Target>
class OnOffElement : public ElementBaseInstantEffect<Target, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return detail::FirstObject(this->_target); }
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  using ElementBase<bool>::Lerp;
};

// A scene object's own active flag.
class ToggleSceneObject : public OnOffElement<Engine::Handle<Engine::GameObject>> {
 public:
  void Apply(const Engine::Handle<Engine::GameObject>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::GameObject>& target) const override;
};

// The own active flags of listed scene objects, written in list order (a missing entry fails there,
// after the entries before it); reads true when any is set, false for an empty list.
class ToggleSceneObjects : public OnOffElement<std::vector<Engine::Handle<Engine::GameObject>>> {
 public:
  void Apply(const std::vector<Engine::Handle<Engine::GameObject>>& target, const bool& value) override;
  bool Extract(const std::vector<Engine::Handle<Engine::GameObject>>& target) const override;
};

// A script component's enabled flag.
class ToggleComponent : public OnOffElement<Engine::Handle<Engine::Behaviour>> {
 public:
  void Apply(const Engine::Handle<Engine::Behaviour>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::Behaviour>& target) const override;
};

// A renderer's enabled flag.
class ToggleRenderer : public OnOffElement<Engine::Handle<Engine::Renderer>> {
 public:
  void Apply(const Engine::Handle<Engine::Renderer>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::Renderer>& target) const override;
};

// Whether a UI mask draws its own graphic.
class ToggleShowMaskGraphic : public OnOffElement<Engine::Handle<Engine::Mask>> {
 public:
  void Apply(const Engine::Handle<Engine::Mask>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::Mask>& target) const override;
};

// Whether a particle emitter emits.
class ToggleParticleEmission : public OnOffElement<Engine::Handle<Engine::ParticleSystem>> {
 public:
  void Apply(const Engine::Handle<Engine::ParticleSystem>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::ParticleSystem>& target) const override;
};

// Whether listed particle emitters emit, written in list order (a missing entry fails there); reads
// the first emitter's flag, false for an empty list.
class ToggleParticlesEmissions : public OnOffElement<std::vector<Engine::Handle<Engine::ParticleSystem>>> {
 public:
  void Apply(const std::vector<Engine::Handle<Engine::ParticleSystem>>& target, const bool& value) override;
  bool Extract(const std::vector<Engine::Handle<Engine::ParticleSystem>>& target) const override;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
