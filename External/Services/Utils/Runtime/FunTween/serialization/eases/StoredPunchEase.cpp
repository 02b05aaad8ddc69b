/*
 * Makes the punch ease and its label for both punch kinds; the ease's vibrato is bounded, the
 * label's is printed as given.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/StoredPunchEase.hpp"

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail {

Ease StoredPunchEase(int32_t vibrato, float elasticity) {
  // A vibrato of 1000 passes as it is; 5000 logs one error and becomes 1000, so a punch is still
  // built.
  if (vibrato > kMaxStoredVibrato) {
    Log::Error(Support::Format("Punch vibrato {0} is above {1}, using {1}.", vibrato, kMaxStoredVibrato));
    vibrato = kMaxStoredVibrato;
  }
  return Eases::punch(vibrato, elasticity);
}

std::string PunchEaseName(int32_t vibrato, float elasticity) {
  return Support::Format("Punch(v: {0}, e: {1})", vibrato, elasticity);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail
