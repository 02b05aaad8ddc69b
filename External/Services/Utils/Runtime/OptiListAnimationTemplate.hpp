#pragma once
#include <string_view>

#include "engine/animation/AnimationClip.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils {

// Carries one clip on a resource template that OptiListAnimation loads by name.
class OptiListAnimationTemplate final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "OptiListAnimationTemplate";

  Engine::Handle<Engine::AnimationClip> Clip;

  void VisitFields(Engine::FieldVisitor& v) override {
    Behaviour::VisitFields(v);
    v.Field("Clip", Clip);
  }
};

}  // namespace Quillon::Services::Utils
