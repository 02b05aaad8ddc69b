#pragma once
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ResourcesListingManagerSaveEntity.hpp"

namespace Quillon::Services::Utils {

// The stored resource listing: {"Values":[{"Name":…,"Path":…},…]} in entry order.
struct ResourcesListingManagerSaveData {
  std::vector<ResourcesListingManagerSaveEntity> Values;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Values", self.Values);
  }
};

}  // namespace Quillon::Services::Utils
