#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"

namespace {

class PagePopupController final : public IPopupController {
 public:
  explicit PagePopupController(KidLockRef kidLock) : kidLock_(std::move(kidLock)) {}
  const KidLockRef& kidLock() const override { return kidLock_; }

 private:
  KidLockRef kidLock_;
};

}  // namespace

std::shared_ptr<IPopupController> SubscriptionPagePopupController::Initialize(KidLockRef kidLock) {
  return std::make_shared<PagePopupController>(std::move(kidLock));
}
