#pragma once
#include <cstdint>
#include <string>

namespace Quillon::Services::Ads {

// How often a catalogue entry is offered. A pure data record read from JSON, so a value type.
struct CrossPromoAdWeight {
  std::string Name;  // a catalogue entry's Name
  int32_t Weight = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Name", self.Name);
    v("Weight", self.Weight);
  }
};

}  // namespace Quillon::Services::Ads
