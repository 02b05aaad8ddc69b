#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/IPopupController.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.Init.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "engine/async/AsyncSemaphore.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Handle.hpp"

// The page-popup controller's runtime part. It is busy from the moment a request starts to show a
// page until no page is left on screen: requests made meanwhile wait, first in first out, and each is
// served once the controller is free again. A page shows with the animator's "Show" and the
// background's fade-in, both as long as the animator's current state, and only then can it be closed,
// by its close button or a background tap: that runs the page's skip action, plays "Hide" (and the
// fade-out), destroys the page and shows again the page it covered, if any. A page may cover itself
// with a page of another type (ChainShowNewPopup), which plays "Hide" without the fade-out. The
// aspect factor and the orientation's page list are fixed when this part is made. Once the controller
// component is gone, requests show nothing. Held by shared_ptr (pages keep it weakly). Main thread only.
class SubscriptionPagePopupController::Init final : public IPopupController, public std::enable_shared_from_this<Init> {
 public:
  using Action = SubscriptionPagePopup::Action;

  // A page on screen or covered: its component and runtime part.
  struct PopupData {
    Engine::Handle<SubscriptionPagePopup> popup;
    std::shared_ptr<SubscriptionPagePopup::Init> init;
  };

  // The aspect factor from the screen size now: _minMaxAspectRatio.InverseLerp(long side / short
  // side); the page list _possiblePopupsHorizontal on a screen wider than high, else
  // _possiblePopupsVertical (a square screen is portrait), written to _possiblePopups.
  Init(SubscriptionPagePopupController& backing, KidLockRef kidLock);

  // Fire and forget: waits until the controller is free, then shows a copy of the first template of
  // the type, whose Initialize gets this, the aspect factor, the gate, onComplete and onSkipped. No
  // template of the type logs "Popup for type {0} not found" and frees the controller at once.
  Engine::Task<void> ShowPopup(SubscriptionPagePopupType type, Action onComplete, Action onSkipped);
  // Fire and forget (see the class and IPopupController). With no page on screen it is ShowPopup.
  Engine::Task<void> ChainShowNewPopup(SubscriptionPagePopupType type) override;

  float currentRelativeAspectRatio() const { return _currentRelativeAspectRatio; }
  // The page on screen, or null.
  const std::shared_ptr<PopupData>& currentPopup() const { return _currentPopup; }
  // The covered pages, the last one on top.
  const std::shared_ptr<const std::vector<std::shared_ptr<PopupData>>>& savedPopups() const { return _savedPopups; }
  // Whether a page is showing or on screen, or a request is about to show one.
  bool isBusy() const { return semaphore.CurrentCount() == 0; }

 private:
  Engine::Task<void> PlayShowAnimations(std::shared_ptr<PopupData> data);
  Engine::Task<void> CloseButtonPressed();
  Engine::Task<void> CloseCurrentPopup(bool needHideFade);
  Engine::Task<void> ChainShowNewPopupAsync(SubscriptionPagePopupType type);
  // The first template of the type in _possiblePopups, or null.
  SubscriptionPagePopup* FindTemplate(SubscriptionPagePopupType type) const;
  // Sets the trigger, then gives the length of the animator's current state on layer 0 (0 without an
  // animator).
  float SetTriggerAndReadLength(int32_t trigger) const;
  void PushSaved(std::shared_ptr<PopupData> data);
  std::shared_ptr<PopupData> PopSaved();

  std::shared_ptr<Fablet::core::reactive::DisposableTracker> popupOpenTracker;
  std::shared_ptr<PopupData> _currentPopup;
  float _currentRelativeAspectRatio = 0;
  Engine::Handle<SubscriptionPagePopupController> _backing;
  KidLockRef kidLock;
  std::shared_ptr<const std::vector<std::shared_ptr<PopupData>>> _savedPopups;
  Engine::AsyncSemaphore semaphore;
};
