#pragma once
#include <string>

namespace Quillon::Services::Utils {

// One entry of a resource listing: a file name (with extension) and the folder that holds it,
// relative to the listing's root ("" for the root itself).
struct ResourcesListingManagerSaveEntity {
  std::string Name;
  std::string Path;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Name", self.Name);
    v("Path", self.Path);
  }
};

}  // namespace Quillon::Services::Utils
