/*
 * Decides when the promo popup is due, shows it through PopupManager and turns a download tap into
 * an opened page. The constructor fills the backing object and prepares the start-up test; the two
 * IfNeeded methods check their condition and then call Show. Show counts and logs the showing,
 * wraps the backing object as a popup with a bool result and waits for that result. True stands
 * for a download button and leads on to the click action, by way of the parental gate when the url
 * is valid; false ends the matter.
 */
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"

#include <string>
#include <utility>

#include "External/Services/Bindings/Runtime/Analytics.Parameter.hpp"
#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Popups/Runtime/PopupManager.PopupWrapper.hpp"
#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupConsts.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.Data.hpp"
#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"

namespace {

using Fablet::core::concurrent::Future;
using Quillon::Services::Functional::Unit;
using Quillon::Services::Popups::PopupManager;
using Quillon::Services::Utils::Ui::UIButton;
namespace Analytics = Quillon::Services::Bindings::Analytics;

// In seconds, the unit of realtimeSinceStartup: 5 * 60.
constexpr float kFiveMinutes = 300;

void LogImageEvent(std::string_view name, const std::string& pictureName) {
  Analytics::instance()->LogEvent(name, {Analytics::Parameter::Create("image", pictureName)});
}

// Plays the show timeline to its end, forwards (show) or backwards (hide); complete at once without one.
Future<Unit> PlayShow(const Engine::Handle<PromoPopup>& backing, bool forwards) {
  if (!backing || !backing->_tweenShow) return Fablet::core::concurrent::Future<>::unit;
  return Quillon::Services::Functional::Extensions::PlayToEnd(backing->_tweenShow->manager(), forwards);
}

std::shared_ptr<PopupManager::PopupWrapper<bool>> Wrap(const Engine::Handle<PromoPopup>& backing) {
  using Wrapper = PopupManager::PopupWrapper<bool>;
  // The last argument, false, is the default result, so closing through CloseWithoutResult counts
  // as declining. The functions test the handle at each call, as the backing object may be gone by
  // then.
  return std::make_shared<Wrapper>(
      "PromoPopup",
      [backing] {
        // Runs before each show and after each hide, so the forward play starts from the first
        // frame even after a suspension.
        if (backing && backing->_tweenShow) backing->_tweenShow->manager()->stopAndResetToStart();
      },
      [backing](const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, std::function<void(const bool&)> close) {
        if (backing) {
          // Bound anew for each showing with that showing's tracker. This happens before the
          // animation starts, so an early tap is accepted; the wrapper holds the close back until
          // the show has ended.
          if (backing->_closeButton) backing->_closeButton->Apply(UIButton::Data([close] { close(false); }), tracker);
          for (const Engine::Handle<UIButton>& download : backing->_downloadButtons)
            if (download) download->Apply(UIButton::Data([close] { close(true); }), tracker);
        }
        return PlayShow(backing, true);
      },
      [backing](const Quillon::Services::Functional::Option<bool>&) { return PlayShow(backing, false); }, false);
}

// Runs the action once the parental gate is passed; without a gate nothing runs (logged).
void BehindTheGate(const KidLockRef& kidLock, std::function<void()> action) {
  IKidLock* gate = kidLock.get();
  if (gate == nullptr) {
    Log::Error("PromoPopup: no parental gate; the store page stays closed");
    return;
  }
  // Set before InitLock, so the action is in place whenever the gate grants access.
  gate->SetAccessGrantedDelegate(std::move(action));
  gate->InitLock();
}

}  // namespace

PromoPopup::Init::Init(Engine::Handle<PromoPopup> backing, Engine::Handle<Engine::Sprite> sprite, ButtonType buttonType,
                       bool showButtonVisual, ShowAt showAt, KidLockRef kidLock)
    : _amountOfTimesShown(Quillon::Services::Utils::PrefVal::UInt("promo_popup_shown_amount", 0)),
      onClick_(std::make_shared<Fablet::core::reactive::Subject2<Unit>>()),
      backing_(std::move(backing)),
      kidLock_(std::move(kidLock)),
      buttonType_(buttonType),
      showAt_(showAt) {
  // Without a backing object the instance is still built; Show then finds no sprite and returns
  // false.
  if (backing_) {
    if (backing_->_image) backing_->_image->set_sprite(sprite.get());
    if (backing_->_buttonVisualConttainer) backing_->_buttonVisualConttainer->SetActive(showButtonVisual);
    backing_->_buttonType.SetInstant(buttonType);
  }
  // The test captures showAt by value and reads the session count when called, not here. With the
  // Startup flag set, a count of 1 gives true and a count of 2 gives false.
  _shouldShowPromoAtStartup = Option<std::function<bool()>>::Some([showAt] {
    return Quillon::Utils::AppSessionTracker::sessionCountForCurrentVersion() == 1 && Has(showAt, ShowAt::Startup);
  });
}

bool PromoPopup::Init::ShouldShowAtStartup() const {
  return _shouldShowPromoAtStartup.isSome() && _shouldShowPromoAtStartup.unsafeGet()();
}

bool PromoPopup::Init::ShouldShowPromoWhenChangingFloorOrReturningToMapAndSessionLasted5Minutes() const {
  // Exactly 300 seconds is not yet enough. The count is the one Show raises for both triggers, so
  // a start-up showing rules this one out.
  return Engine::Time::realtimeSinceStartup() > kFiveMinutes &&
         Has(showAt_, ShowAt::WhenChangingFloorOrReturningToMapAndSessionLasted5Minutes) &&
         _amountOfTimesShown->Get() == 0;
}

bool PromoPopup::Init::ShowAtStartupIfNeeded(Option<KidLockRunner> setAccessGrantedDelegateKidLock) {
  return ShouldShowAtStartup() && Show(std::move(setAccessGrantedDelegateKidLock));
}

bool PromoPopup::Init::ShowWhenChangingFloorOrReturningToMapAndSessionLasted5MinutesIfNeeded(
    Option<KidLockRunner> setAccessGrantedDelegateKidLock) {
  return ShouldShowPromoWhenChangingFloorOrReturningToMapAndSessionLasted5Minutes() &&
         Show(std::move(setAccessGrantedDelegateKidLock));
}

// Compares the first four characters, case included: https passes as http does, while HTTP in
// capitals fails.
bool PromoPopup::Init::IsClickUrlValid(std::string_view url) { return !url.empty() && url.starts_with("http"); }

bool PromoPopup::Init::Show(Option<KidLockRunner> setAccessGrantedDelegateKidLock) {
  Engine::Sprite* sprite = backing_ && backing_->_image ? backing_->_image->sprite() : nullptr;
  if (sprite == nullptr) {
    Log::Error("Sprite was not set for `PromoPopup`! Skipping showing it.");
    return false;
  }
  const Engine::Handle<PopupManager>& popups = PopupManager::Instance();
  if (!popups) {
    Log::Error("PromoPopup: no popup manager to show the popup through; it is not shown");
    return false;
  }
  // Raised after both checks, so a refused showing leaves the count as it was. A popup that
  // returns from a suspension does not pass here and is not counted again.
  _amountOfTimesShown->Set(_amountOfTimesShown->Get() + 1);
  const std::string pictureName = sprite->name();
  LogImageEvent("PromoPopup_Show", pictureName);

  const std::string url(Quillon::Builder::CodeGen::TamoPromoPopupConsts::clickUrl());
  // Captures copies instead of this, so the action still works once this object is gone. Listeners
  // of onClick hear of the tap even when the url is invalid; the log entry and the opening need a
  // valid one.
  auto click = [onClick = onClick_, pictureName, url] {
    onClick->Push(Unit::_);
    if (!IsClickUrlValid(url)) return;
    LogImageEvent("PromoPopup_Click", pictureName);
    Engine::Application::OpenURL(url);
  };
  // The gate stands in front of opening a page, so with an invalid url the click runs straight
  // away and merely notifies the listeners.
  auto gatedClick = [click, url, kidLock = kidLock_] {
    if (IsClickUrlValid(url))
      BehindTheGate(kidLock, click);
    else
      click();
  };
  std::shared_ptr<PopupManager::PopupWrapper<bool>> popup = Wrap(backing_);
  popups->ShowPopupNewSystem(popup);
  popup->finalResultFuture().Subscribe(
      [gatedClick, buttonType = buttonType_, runner = std::move(setAccessGrantedDelegateKidLock)](const bool& download) {
        // With the OK button type a tap on a download button just closes the popup, without
        // notifying onClick. The final result arrives after the hide has finished, so the gate
        // does not open over the popup.
        if (!download || buttonType == ButtonType::OK) return;
        if (runner.isSome())
          runner.unsafeGet()(gatedClick);
        else
          gatedClick();
      });
  // True means the manager has accepted the popup, which may still be waiting for another one to
  // hide.
  return true;
}
