#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"

#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/GameObject.hpp"

PromoPopup::Init::Init(Engine::Handle<PromoPopup> popup, Engine::Handle<Engine::Sprite> sprite, ButtonType buttonType,
                       bool showButtonVisual, ShowAt showAt, KidLockRef kidLock)
    : popup_(std::move(popup)), showAt_(showAt), kidLock_(std::move(kidLock)) {
  if (!popup_) return;
  popup_->sprite = std::move(sprite);
  popup_->buttonType = buttonType;
  popup_->showButtonVisual = showButtonVisual;
}

bool PromoPopup::Init::ShowAtStartupIfNeeded(Quillon::Services::Functional::Option<KidLockRunner> kidLockRunner) {
  if ((static_cast<int32_t>(showAt_) & static_cast<int32_t>(ShowAt::Startup)) == 0 || !popup_) return false;
  Show(std::move(kidLockRunner));
  return true;
}

void PromoPopup::Init::Show(Quillon::Services::Functional::Option<KidLockRunner>) {
  if (!popup_) return;
  auto shownAmount = Quillon::Services::Utils::PrefVal::Int("promo_popup_shown_amount", 0);
  shownAmount->set_value(shownAmount->value() + 1);
  popup_->gameObject()->SetActive(true);
}
