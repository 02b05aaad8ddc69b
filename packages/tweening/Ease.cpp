/*
 * Maps linear progress to eased progress with quadratic curves.
 */
#include "packages/tweening/Ease.hpp"

namespace Tweening {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // The halves meet at 0.5; t = 0.75 gives 2.5 * 0.75 - 1 = 0.875.
      return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
  }
  return t;
}

}  // namespace Tweening
