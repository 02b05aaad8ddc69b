#pragma once
#include <string>

#include "engine/animation/AnimationClip.hpp"
#include "engine/core/Handle.hpp"

namespace Quillon::Services::Utils {

// A named clip as the editor lists it for an OptiListAnimation; plain stored data (a value type).
struct OptiListAnimationClip {
  std::string ClipName;
  std::string ClipGUID;
  Engine::Handle<Engine::AnimationClip> Clip;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("ClipName", self.ClipName);
    v("ClipGUID", self.ClipGUID);
    v("Clip", self.Clip);
  }
};

}  // namespace Quillon::Services::Utils
