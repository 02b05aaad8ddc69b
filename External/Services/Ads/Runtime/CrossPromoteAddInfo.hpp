#pragma once
#include <string>

namespace Quillon::Services::Ads {

// One entry of the cross-promotion catalogue "CrossPromoAdds". A pure data record read from JSON, so
// a value type; members the text lacks stay empty.
struct CrossPromoteAddInfo {
  std::string Name;   // the entry's key
  std::string Image;  // resource path of the card picture
  std::string Icon;   // resource path of the app icon
  std::string Title;  // the app name shown
  std::string Url;    // the store page the store button opens

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Name", self.Name);
    v("Image", self.Image);
    v("Icon", self.Icon);
    v("Title", self.Title);
    v("Url", self.Url);
  }
};

}  // namespace Quillon::Services::Ads
