#pragma once
#include <memory>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"
#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RectTransform.hpp"

// The runtime part of a page, alive from its creation until the controller has deleted it: a click
// of the page's close button pushes onCloseEvent, and the controller decides what that does. The
// page's scroll view is used only when the template sets it (a set option without a view is a
// template error, logged, and counts as none). Held by shared_ptr. Main thread only.
class SubscriptionPagePopup::Init {
 public:
  using Unit = Quillon::Services::Functional::Unit;

  Init(SubscriptionPagePopup& backing, const std::shared_ptr<IPopupController>& popupController, Action onSkipPopup);
  virtual ~Init() = default;
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // One Unit per click of the close button.
  Quillon::Services::Functional::IRxObservable<Unit>& onCloseEvent() { return *_onCloseEvent; }
  // UpdateContent, then the scroll view (if any) back at its top.
  virtual void Reset();
  // Deactivates the page object.
  virtual void Hide();
  // Activates the page object.
  virtual void Show();
  // Removes every runtime listener of the close button; pages end their own subscriptions after it.
  virtual void DeletePopup();
  // Keeps the distance scrolled from the top while UpdateContent changes the content's height; a
  // content no taller than the view is shown from the top. Nothing without a scroll view.
  void OnVisibilityChanged(Unit);
  // Rebuilds the layout of every active layout group of the page in order, twice so that nested
  // groups settle, then the scroll view's rect. Nothing without a scroll view.
  void UpdateContent();
  // Addition: runs the skip action given at initialization, the first time only; the controller calls
  // it when the page is closed by its close button or the background.
  void RunSkipAction();

  const Engine::Handle<SubscriptionPagePopup>& backing() const { return _backing; }
  // The controller that shows the page; null once it is gone.
  std::shared_ptr<IPopupController> popupController() const { return _popupController.lock(); }

 private:
  Engine::Handle<SubscriptionPagePopup> _backing;
  Quillon::Services::Functional::Option<Engine::Handle<Engine::RectTransform>> _scrollRectLayout;
  // The page's scroll view when the template sets one.
  Engine::Handle<Engine::ScrollRect> scroll_;
  // Shared with the close button's listener, which may outlive this part.
  std::shared_ptr<Quillon::Services::Functional::Subject<Unit>> _onCloseEvent;
  // The controller owns its pages, so a page points back to it weakly.
  std::weak_ptr<IPopupController> _popupController;
  Action onSkipPopup_;
};
