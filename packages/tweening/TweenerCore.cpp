/*
 * Blends from a start value to an end value and hands each result to the setter. Startup must run
 * before the first Apply, as it reads the start value that Apply blends from.
 */
#include "packages/tweening/TweenerCore.hpp"

#include <utility>

#include "engine/maths/Mathf.hpp"

namespace Tweening {

namespace {

// Progress outside 0 to 1 overshoots the ends: from 0 to 10, p = 1.1 gives 11. Rounding comes
// after the blend.
float Interpolate(float a, float b, float p, bool snap) {
  float v = Engine::Mathf::LerpUnclamped(a, b, p);
  return snap ? Engine::Mathf::Round(v) : v;
}
Engine::Vector2 Interpolate(Engine::Vector2 a, Engine::Vector2 b, float p, bool snap) {
  return {Interpolate(a.x, b.x, p, snap), Interpolate(a.y, b.y, p, snap)};
}
Engine::Vector3 Interpolate(Engine::Vector3 a, Engine::Vector3 b, float p, bool snap) {
  return {Interpolate(a.x, b.x, p, snap), Interpolate(a.y, b.y, p, snap), Interpolate(a.z, b.z, p, snap)};
}

}  // namespace

template <class T>
TweenerCore<T>::TweenerCore(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

template <class T>
TweenerCore<T>& TweenerCore<T>::SetSnapping(bool snapping) {
  snapping_ = snapping;
  return *this;
}

template <class T>
void TweenerCore<T>::Startup() {
  start_ = getter_();
}

template <class T>
void TweenerCore<T>::Apply(float p) {
  setter_(Interpolate(start_, end_, p, snapping_));
}

// The member bodies are visible only here, so another T needs its own line here to link.
template class TweenerCore<float>;
template class TweenerCore<Engine::Vector2>;
template class TweenerCore<Engine::Vector3>;

}  // namespace Tweening
