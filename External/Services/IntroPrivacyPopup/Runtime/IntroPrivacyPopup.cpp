#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"

#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/GameObject.hpp"

std::shared_ptr<Quillon::Services::Utils::IStoredValue<bool>> IntroPrivacyPopup::wasShown() {
  return Quillon::Services::Utils::PrefVal::Bool("introPrivacyPopupShown", false);
}

void IntroPrivacyPopup::Init::Show(std::function<void()> actionOnClose) {
  if (!popup_) return;
  popup_->actionOnClose_ = actionOnClose ? std::move(actionOnClose) : [] {};
  popup_->gameObject()->SetActive(true);
}

void IntroPrivacyPopup::Close() {
  if (!actionOnClose_) return;
  auto action = std::move(actionOnClose_);
  actionOnClose_ = nullptr;
  wasShown()->set_value(true);
  action();
  Engine::Object::Destroy(gameObject());
}
