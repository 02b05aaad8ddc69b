/*
 * Shows the banner's three references to a field visitor under their member names, after the
 * fields of the marker base.
 */
#include "External/Services/Bindings/Runtime/PromoBannerBottomAsset.hpp"

namespace Quillon::Services::Bindings {

void PromoBannerBottomAsset::VisitFields(Engine::FieldVisitor& v) {
  ComponentMarkerTypeWithAssetId::VisitFields(v);
  v("_button", _button);
  v("_rootTransform", _rootTransform);
  v("_actionOnClick", _actionOnClick);
}

}  // namespace Quillon::Services::Bindings
