/*
 * Builds a shake ease from two stored curves and a multiplier, copied into shared state that the
 * ease function reads at each progress.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Shake.hpp"

#include <cmath>
#include <memory>

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

namespace {
// The ease's own data, so that it depends neither on the lifetime of the stored object nor on
// later edits to it.
struct ShakeState {
  Engine::AnimationCurve intensity, amplitude;
  float multi;
};
}  // namespace

std::string ComplexEase_Shake::easeName() const { return Support::Format("Shake(s: {0})", _intensityMulti); }

Ease ComplexEase_Shake::ease() const {
  auto state = std::make_shared<const ShakeState>(ShakeState{_intensityOverTime, _amplitudeOverTime, _intensityMulti});
  return Ease(
      [](const void* s, float p) {
        // The lambda captures nothing and gets its data through s, so this cast must match the
        // type held in state.
        const auto& shake = *static_cast<const ShakeState*>(s);
        // With both curves at 1 and a multiplier of 20, p = 0 gives 0 and p = 0.5 gives sin(10),
        // about -0.54.
        return shake.amplitude.Evaluate(p) * std::sin(shake.intensity.Evaluate(p) * p * shake.multi);
      },
      state);
}

void ComplexEase_Shake::VisitFields(Engine::FieldVisitor& v) {
  v("_intensityOverTime", _intensityOverTime);
  v("_amplitudeOverTime", _amplitudeOverTime);
  v("_intensityMulti", _intensityMulti);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
