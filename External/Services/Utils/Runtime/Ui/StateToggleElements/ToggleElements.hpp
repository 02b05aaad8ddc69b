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
}  // namespace detail

// A scene object's own active flag.
class ToggleSceneObject : public ElementBaseInstantEffect<Engine::Handle<Engine::GameObject>, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  void Apply(const Engine::Handle<Engine::GameObject>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::GameObject>& target) const override;
  using ElementBase::Lerp;
};

// The own active flags of listed scene objects, written in list order (a missing entry fails there,
// after the entries before it); reads true when any is set, false for an empty list.
class ToggleSceneObjects : public ElementBaseInstantEffect<std::vector<Engine::Handle<Engine::GameObject>>, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  void Apply(const std::vector<Engine::Handle<Engine::GameObject>>& target, const bool& value) override;
  bool Extract(const std::vector<Engine::Handle<Engine::GameObject>>& target) const override;
  using ElementBase::Lerp;
};

// A script component's enabled flag.
class ToggleComponent : public ElementBaseInstantEffect<Engine::Handle<Engine::Behaviour>, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  void Apply(const Engine::Handle<Engine::Behaviour>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::Behaviour>& target) const override;
  using ElementBase::Lerp;
};

// A renderer's enabled flag.
class ToggleRenderer : public ElementBaseInstantEffect<Engine::Handle<Engine::Renderer>, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  void Apply(const Engine::Handle<Engine::Renderer>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::Renderer>& target) const override;
  using ElementBase::Lerp;
};

// Whether a UI mask draws its own graphic.
class ToggleShowMaskGraphic : public ElementBaseInstantEffect<Engine::Handle<Engine::Mask>, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  void Apply(const Engine::Handle<Engine::Mask>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::Mask>& target) const override;
  using ElementBase::Lerp;
};

// Whether a particle emitter emits.
class ToggleParticleEmission : public ElementBaseInstantEffect<Engine::Handle<Engine::ParticleSystem>, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  void Apply(const Engine::Handle<Engine::ParticleSystem>& target, const bool& value) override;
  bool Extract(const Engine::Handle<Engine::ParticleSystem>& target) const override;
  using ElementBase::Lerp;
};

// Whether listed particle emitters emit, written in list order (a missing entry fails there); reads
// the first emitter's flag, false for an empty list.
class ToggleParticlesEmissions : public ElementBaseInstantEffect<std::vector<Engine::Handle<Engine::ParticleSystem>>, bool> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  bool Lerp(float percentage, const bool& from, const bool& to) override {
    return detail::OnEarlyOffLate(percentage, from, to);
  }
  void Apply(const std::vector<Engine::Handle<Engine::ParticleSystem>>& target, const bool& value) override;
  bool Extract(const std::vector<Engine::Handle<Engine::ParticleSystem>>& target) const override;
  using ElementBase::Lerp;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
