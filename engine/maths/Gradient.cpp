/*
 * Evaluates colour and alpha as two independent key lists that share one mode. Evaluate runs
 * Sample on each list and joins the results. Sample scans for the first key at or after the time,
 * which is right only because the setters sort their keys.
 */
#include "engine/maths/Gradient.hpp"

#include <algorithm>

#include "engine/maths/Mathf.hpp"

namespace Engine {
namespace {

// Blend: lerp between the keys around time. Fixed: the first key at or after time. Empty: fallback.
template <class Key, class Value, class Get, class Lerp>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get, Lerp lerp) {
  if (keys.empty()) return fallback;
  auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time >= time; });
  // Past the last key its value holds, in either mode.
  if (next == keys.end()) return get(keys.back());
  // With keys at 0.5 and 1, Fixed at time 0.6 gives the key at 1.
  if (next == keys.begin() || mode == GradientMode::Fixed) return get(*next);
  const Key& before = *(next - 1);
  float span = next->time - before.time;
  // t stays within 0 to 1, so the unclamped lerps suffice. Time 0.75 between keys at 0.5 and 1
  // gives 0.5.
  float t = span > 0 ? (time - before.time) / span : 1.0f;
  return lerp(get(before), get(*next), t);
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0}, {Color::white, 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

Color Gradient::Evaluate(float time) const {
  Color rgb = Sample(colorKeys_, time, mode_, Color::white, [](const GradientColorKey& k) { return k.color; },
                     [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
  float alpha = Sample(alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
                       [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
  // The alpha stored in the colour keys is dropped here.
  return {rgb.r, rgb.g, rgb.b, alpha};
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  set_colorKeys(std::move(colorKeys));
  set_alphaKeys(std::move(alphaKeys));
}

void Gradient::set_colorKeys(std::vector<GradientColorKey> keys) {
  // Stable, so two keys at one time keep their given order, which decides the colour on each side
  // of the hard edge they form.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(keys);
}

void Gradient::set_alphaKeys(std::vector<GradientAlphaKey> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  alphaKeys_ = std::move(keys);
}

// Lists are compared in order, so swapping two keys of equal time makes gradients unequal.
bool Gradient::Equals(const Gradient& other) const {
  return colorKeys_ == other.colorKeys_ && alphaKeys_ == other.alphaKeys_ && mode_ == other.mode_;
}

}  // namespace Engine
