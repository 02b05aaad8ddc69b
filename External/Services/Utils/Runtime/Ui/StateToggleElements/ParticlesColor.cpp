/*
 * Blends a particle emitter's start colour between two looks. Extract reads the current value,
 * Lerp builds the in-between value in a shape chosen by the emitter's present mode, and Apply
 * writes it back, which can itself change the mode the next Lerp sees. Gradient blends go through
 * two helpers made on first use and reused by later updates.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ParticlesColor.hpp"

#include "engine/maths/Color.hpp"
#include "engine/maths/Mathf.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Color;
using Engine::Gradient;
using Engine::MinMaxGradient;
using Engine::ParticleSystemGradientMode;

// The result refers either to the caller's `to` or to this helper's gradient, which the next blend
// here overwrites, so a caller needing it longer must copy it.
const Gradient& ParticlesColor::GradientCacheHelper::LerpGradients(float f, const Gradient& from, const Gradient& to) {
  const auto& fromAlphas = from.alphaKeys();
  const auto& toAlphas = to.alphaKeys();
  const auto& fromColors = from.colorKeys();
  const auto& toColors = to.colorKeys();
  // Keys are paired by index, so the counts must match. With 2 colour keys against 3, `to` comes
  // back whole even at f = 0.
  if (fromAlphas.size() != toAlphas.size() || fromColors.size() != toColors.size()) return to;
  alphaKeys.resize(fromAlphas.size());
  colorKeys.resize(fromColors.size());
  float t = Engine::Mathf::Clamp01(f);
  // At t = 0.25, alpha 0 at time 0.2 and alpha 1 at time 0.6 give alpha 0.25 at time 0.3.
  for (std::size_t i = 0; i < alphaKeys.size(); ++i)
    alphaKeys[i] = Engine::GradientAlphaKey(Engine::Mathf::Lerp(fromAlphas[i].alpha, toAlphas[i].alpha, t),
                                            Engine::Mathf::Lerp(fromAlphas[i].time, toAlphas[i].time, t));
  for (std::size_t i = 0; i < colorKeys.size(); ++i)
    colorKeys[i] = Engine::GradientColorKey(Color::Lerp(fromColors[i].color, toColors[i].color, t),
                                            Engine::Mathf::Lerp(fromColors[i].time, toColors[i].time, t));
  gradient.SetKeys(colorKeys, alphaKeys);
  return gradient;
}

ParticlesColor::GradientCacheHelper& ParticlesColor::Cache(std::optional<GradientCacheHelper>& cache) {
  if (!cache) cache.emplace();
  return *cache;
}

MinMaxGradient ParticlesColor::Lerp(float percentage, const MinMaxGradient& from, const MinMaxGradient& to) {
  // The mode comes from the emitter, not from the two values, and both are then read through that
  // mode's accessors.
  ParticleSystemGradientMode mode = _target->main.startColor.mode();
  switch (mode) {
    case ParticleSystemGradientMode::Color:
      return MinMaxGradient(Color::Lerp(from.color(), to.color(), percentage));
    case ParticleSystemGradientMode::Gradient:
    case ParticleSystemGradientMode::RandomColor:
      return MinMaxGradient(Cache(_gradientCacheHelper1).LerpGradients(percentage, from.gradient(), to.gradient()));
    case ParticleSystemGradientMode::TwoColors:
      return MinMaxGradient(Color::Lerp(from.colorMin(), to.colorMin(), percentage),
                            Color::Lerp(from.colorMax(), to.colorMax(), percentage));
    case ParticleSystemGradientMode::TwoGradients: {
      // The two ends use separate helpers, so blending the maximum does not overwrite the gradient
      // built for the minimum.
      Gradient min = Cache(_gradientCacheHelper1).LerpGradients(percentage, from.gradientMin(), to.gradientMin());
      return MinMaxGradient(std::move(min), Cache(_gradientCacheHelper2)
                                                .LerpGradients(percentage, from.gradientMax(), to.gradientMax()));
    }
    default:
      throw Support::ExhaustiveMatchException(Support::Text(mode));
  }
}

void ParticlesColor::Apply(const Engine::Handle<Engine::ParticleSystem>& target, const MinMaxGradient& value) {
  target->main.startColor = value;
}

MinMaxGradient ParticlesColor::Extract(const Engine::Handle<Engine::ParticleSystem>& target) const {
  return target->main.startColor;
}

}  // namespace Quillon::Services::Utils::StateToggleElement
