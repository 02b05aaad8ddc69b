#include "packages/tweening/Ease.hpp"

namespace Tweening {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
  }
  return t;
}

}  // namespace Tweening
