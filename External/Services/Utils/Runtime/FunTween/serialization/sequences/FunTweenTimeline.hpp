/*
 * Wraps one stored timeline in a component so that a handle can point at it; TimelineReference
 * reaches the runtime timeline through timeline() and passes invalidation on through invalidate().
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/Invalidatable.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/SerializedTweenTimeline.hpp"
#include "engine/core/Behaviour.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::sequences {

// A component holding a component-based stored timeline; it plays nothing by itself.
class FunTweenTimeline final : public Engine::Behaviour, public Invalidatable {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.sequences",
                                    typeName = "FunTweenTimeline";

  // Returns the member itself, so a runtime timeline built through it stays cached in this
  // component. Replacing the elements alone keeps that cache; invalidate() drops it.
  SerializedTweenTimeline& timeline() { return _timeline; }
  void invalidate() override { _timeline.invalidate(); }
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  SerializedTweenTimeline _timeline;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::sequences
