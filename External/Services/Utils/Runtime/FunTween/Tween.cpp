/*
 * Keeps negative durations out of a tween when it is constructed.
 */
#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"

#include "engine/console/Console.hpp"

namespace Fablet::engine::Tween::fun_tween::detail {

float CheckedDuration(float duration) {
  // NaN fails this comparison too, so it also becomes 0.
  if (duration >= 0) return duration;
  Engine::Console::Warning("Got tween duration < 0, forcing to 0!");
  return 0;
}

}  // namespace Fablet::engine::Tween::fun_tween::detail
