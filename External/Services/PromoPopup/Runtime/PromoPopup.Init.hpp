#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

// The promo popup's runtime part: sets the popup's look, decides when it shows by itself and shows it
// through the popup manager, one popup at a time. A press on a download button (unless the button type
// is OK) opens the promoted app's store page (TamoPromoPopupConsts::clickUrl) only after the parental
// gate is passed; a close opens nothing. The showings are counted in "promo_popup_shown_amount" across
// sessions. Held by shared_ptr. Main thread only.
class PromoPopup::Init {
 public:
  template <class A>
  using Option = Quillon::Services::Functional::Option<A>;
  using Unit = Quillon::Services::Functional::Unit;

  // Puts the sprite into the popup's image, switches the button visual by showButtonVisual and the
  // button toggle at once to buttonType.
  Init(Engine::Handle<PromoPopup> backing, Engine::Handle<Engine::Sprite> sprite, ButtonType buttonType,
       bool showButtonVisual, ShowAt showAt, KidLockRef kidLock);

  // Shows the popup now; false, with the error "Sprite was not set for `PromoPopup`! Skipping showing
  // it.", when its image has no sprite (and with an error when there is no popup manager), then nothing
  // is counted or sent. Otherwise counts the showing, sends "PromoPopup_Show" (parameter "image": the
  // sprite's name) and asks the popup manager, which may show it later. A given gate runner gets the
  // accepted press, which then still passes the parental gate.
  bool Show(Option<KidLockRunner> setAccessGrantedDelegateKidLock = {});
  // Show when ShouldShowAtStartup holds; false otherwise.
  bool ShowAtStartupIfNeeded(Option<KidLockRunner> setAccessGrantedDelegateKidLock = {});
  // Show when ShouldShowPromoWhenChangingFloorOrReturningToMapAndSessionLasted5Minutes holds; false otherwise.
  bool ShowWhenChangingFloorOrReturningToMapAndSessionLasted5MinutesIfNeeded(
      Option<KidLockRunner> setAccessGrantedDelegateKidLock = {});
  // The first launch of this app version, and showAt has Startup.
  bool ShouldShowAtStartup() const;
  // More than 300 s of real time since start-up, showAt has
  // WhenChangingFloorOrReturningToMapAndSessionLasted5Minutes, and the popup was never shown.
  bool ShouldShowPromoWhenChangingFloorOrReturningToMapAndSessionLasted5Minutes() const;
  // One event per accepted press, once the gate is passed.
  std::shared_ptr<Fablet::core::reactive::IRxObservable2<Unit>> onClick() const { return onClick_; }

  const Engine::Handle<PromoPopup>& backing() const { return backing_; }
  ButtonType buttonType() const { return buttonType_; }
  ShowAt showAt() const { return showAt_; }
  const KidLockRef& kidLock() const { return kidLock_; }
  uint32_t amountOfTimesShown() const { return _amountOfTimesShown->Get(); }

  // A store link that opens: not empty and beginning with "http".
  static bool IsClickUrlValid(std::string_view url);

 private:
  std::shared_ptr<Quillon::Services::Utils::IStoredValue<uint32_t>> _amountOfTimesShown;
  std::shared_ptr<Fablet::core::reactive::Subject2<Unit>> onClick_;
  Engine::Handle<PromoPopup> backing_;
  KidLockRef kidLock_;
  ButtonType buttonType_;
  ShowAt showAt_;
  // Always Some after construction.
  Option<std::function<bool()>> _shouldShowPromoAtStartup;
};
