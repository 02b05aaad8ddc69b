#pragma once
#include <optional>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"
#include "engine/animation/MinMaxFields.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Gradient.hpp"
#include "engine/maths/GradientAlphaKey.hpp"
#include "engine/maths/GradientColorKey.hpp"
#include "engine/maths/MinMaxGradient.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

// A particle emitter's start colour, blended by the mode the emitter has now: single colours,
// gradients (random-colour mode becomes gradient mode), two colours or two gradients. Gradients of
// unequal key counts jump to the destination.
class ParticlesColor : public ElementBaseWithTarget<Engine::Handle<Engine::ParticleSystem>, Engine::MinMaxGradient> {
 public:
  // One reusable gradient and key arrays for blending gradients.
  class GradientCacheHelper {
   public:
    // `to` when the two differ in alpha or colour key counts; else each key's value and time blended
    // linearly by f clamped to [0, 1], kept in this cache's gradient. The key arrays follow the key
    // counts of each blend, so they are never written past their end.
    const Engine::Gradient& LerpGradients(float f, const Engine::Gradient& from, const Engine::Gradient& to);

    Engine::Gradient gradient;
    std::vector<Engine::GradientColorKey> colorKeys;
    std::vector<Engine::GradientAlphaKey> alphaKeys;
  };

  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  // Throws the engine's missing-reference error without an emitter and ExhaustiveMatchException for
  // an unknown mode.
  Engine::MinMaxGradient Lerp(float percentage, const Engine::MinMaxGradient& from,
                              const Engine::MinMaxGradient& to) override;
  void Apply(const Engine::Handle<Engine::ParticleSystem>& target, const Engine::MinMaxGradient& value) override;
  Engine::MinMaxGradient Extract(const Engine::Handle<Engine::ParticleSystem>& target) const override;
  using ElementBase::Lerp;

 private:
  GradientCacheHelper& Cache(std::optional<GradientCacheHelper>& cache);

  std::optional<GradientCacheHelper> _gradientCacheHelper1;
  std::optional<GradientCacheHelper> _gradientCacheHelper2;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
