/*
 * Supplies the steps the base Tween calls: Startup records the start rotation once, then Apply
 * writes each blend.
 */
#include "packages/tweening/LocalRotateTween.hpp"

namespace Tweening {

LocalRotateTween::LocalRotateTween(Engine::Transform& transform, Engine::Quaternion end, float duration)
    : Tween(duration), transform_(&transform), end_(end) {
  // Lets Advance end the tween once the transform is destroyed, before transform_ is dereferenced.
  SetTarget(transform_);
}

void LocalRotateTween::Startup() { start_ = transform_->localRotation(); }

void LocalRotateTween::Apply(float p) {
  transform_->set_localRotation(p >= 1 ? end_ : Engine::Quaternion::SlerpUnclamped(start_, end_, p));
}

}  // namespace Tweening
