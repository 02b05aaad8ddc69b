/*
 * Supplies the animator trigger hashes, the runtime part and the field list of the controller
 * component.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.Init.hpp"
#include "engine/data/FieldVisitor.hpp"

int32_t SubscriptionPagePopupController::POPUP_SHOW() {
  // The static local hashes the name on the first call, and later calls return the stored value.
  static const int32_t hash = Engine::Animator::StringToHash("Show");
  return hash;
}

int32_t SubscriptionPagePopupController::POPUP_HIDE() {
  static const int32_t hash = Engine::Animator::StringToHash("Hide");
  return hash;
}

std::shared_ptr<SubscriptionPagePopupController::Init> SubscriptionPagePopupController::Initialize(KidLockRef kidLock) {
  // Init derives from enable_shared_from_this, so a shared_ptr must own it before it can hand out
  // pointers to itself.
  return std::make_shared<Init>(*this, std::move(kidLock));
}

void SubscriptionPagePopupController::VisitFields(Engine::FieldVisitor& v) {
  v("_popupRoot", _popupRoot);
  v("_showHideAnimator", _showHideAnimator);
  v("_background", _background);
  v("_possiblePopups", _possiblePopups);
  v("_possiblePopupsHorizontal", _possiblePopupsHorizontal);
  v("_possiblePopupsVertical", _possiblePopupsVertical);
  v("_minMaxAspectRatio", _minMaxAspectRatio);
}
