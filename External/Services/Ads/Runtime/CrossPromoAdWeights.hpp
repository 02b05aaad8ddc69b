#pragma once
#include <vector>

#include "External/Services/Ads/Runtime/CrossPromoAdWeight.hpp"

namespace Quillon::Services::Ads {

// The stored weights of the catalogue entries (preference "CrossPromoAdWeights"). A pure data record
// read from JSON, so a value type.
struct CrossPromoAdWeights {
  std::vector<CrossPromoAdWeight> Weights;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Weights", self.Weights);
  }
};

}  // namespace Quillon::Services::Ads
