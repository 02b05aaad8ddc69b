#pragma once
#include <vector>

#include "External/Services/Ads/Runtime/CrossPromoteAddInfo.hpp"

namespace Quillon::Services::Ads {

// The cross-promotion catalogue, the text resource "CrossPromoAdds". A pure data record read from
// JSON, so a value type.
struct CrossPromoteAddsInfo {
  std::vector<CrossPromoteAddInfo> Adds;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Adds", self.Adds);
  }
};

}  // namespace Quillon::Services::Ads
