/*
 * Shows pages one at a time and keeps covered pages on a stack. ShowPopup takes the semaphore's
 * single permit, copies the page's template and plays its show animation, after which the close
 * events are connected. Closing a page either shows the last covered one again, still holding the
 * permit, or releases the permit for the next ShowPopup. ChainShowNewPopup saves the current page,
 * hides it and passes the permit on to the page that covers it. Each coroutine holds a shared
 * pointer to this object, so it survives the waits.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.Init.hpp"

#include <algorithm>
#include <limits>
#include <source_location>
#include <string>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "engine/async/WhenAll.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Screen.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

namespace {

using PopupList = std::vector<std::shared_ptr<SubscriptionPagePopupController::Init::PopupData>>;

constexpr std::string_view kCallerFile =
    "./External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController";

void LogTypeNotFound(SubscriptionPagePopupType type) {
  Log::Error(Support::Format("Popup for type {0} not found", Support::Text(type)));
}

// The parts the controller works without, each logged as the template error it is.
void LogMissingParts(const SubscriptionPagePopupController& backing) {
  const std::string name = backing.gameObject()->name();
  if (!backing._popupRoot)
    Log::Error("SubscriptionPagePopupController: " + name + " has no _popupRoot; pages are made under the controller");
  if (!backing._showHideAnimator)
    Log::Error("SubscriptionPagePopupController: " + name + " has no _showHideAnimator; pages show and hide at once");
  if (!backing._background)
    Log::Error("SubscriptionPagePopupController: " + name + " has no _background; nothing dims behind the pages");
}

}  // namespace

SubscriptionPagePopupController::Init::Init(SubscriptionPagePopupController& backing, KidLockRef kidLock)
    : popupOpenTracker(Fablet::core::reactive::DisposableTracker::New(
          Fablet::core::data::CallerData("popupOpenTracker", kCallerFile, std::source_location::current().line()))),
      _backing(&backing),
      kidLock(std::move(kidLock)),
      _savedPopups(std::make_shared<const PopupList>()),
      semaphore(1, 1) {
  const int32_t width = Engine::Screen::width();
  const int32_t height = Engine::Screen::height();
  // Long side over short side gives the same ratio in both orientations: 1920 by 1080 and 1080 by
  // 1920 both give about 1.78. For a range of 1.5 to 2.0 the factor would be about 0.56.
  const auto longSide = static_cast<float>(std::max(width, height));
  const auto shortSide = static_cast<float>(std::min(width, height));
  _currentRelativeAspectRatio = backing._minMaxAspectRatio.InverseLerp(longSide / shortSide);
  // Chosen once, from the screen size at construction. A square screen takes the vertical pages.
  backing._possiblePopups = width > height ? backing._possiblePopupsHorizontal : backing._possiblePopupsVertical;
  LogMissingParts(backing);
}

Engine::Task<void> SubscriptionPagePopupController::Init::ShowPopup(SubscriptionPagePopupType type, Action onComplete,
                                                                    Action onSkipped) {
  const std::shared_ptr<Init> self = shared_from_this();
  // Waits here while another page or chain is open, so requests made meanwhile show later instead
  // of overlapping.
  Engine::Task<void> free = semaphore.WaitAsync();
  co_await free;
  // Looked up after the wait, since the controller's component may have gone meanwhile;
  // FindTemplate then returns null.
  SubscriptionPagePopup* pageTemplate = FindTemplate(type);
  if (pageTemplate == nullptr) {
    LogTypeNotFound(type);
    // No page will open and later close, so the permit has to be given back here or every later
    // ShowPopup would wait forever.
    semaphore.Release();
    co_return;
  }
  Engine::Transform* root = _backing->_popupRoot ? _backing->_popupRoot.get() : _backing->transform();
  SubscriptionPagePopup* copy = Engine::Instantiate(pageTemplate, root);
  auto data = std::make_shared<PopupData>();
  data->popup = copy;
  data->init =
      copy->Initialize(self, _currentRelativeAspectRatio, kidLock, std::move(onComplete), std::move(onSkipped));
  Engine::Task<void> shown = PlayShowAnimations(std::move(data));
  co_await shown;
}

// Serves both new pages and covered ones coming back. The caller must already hold the permit.
Engine::Task<void> SubscriptionPagePopupController::Init::PlayShowAnimations(std::shared_ptr<PopupData> data) {
  const std::shared_ptr<Init> self = shared_from_this();
  _currentPopup = data;
  // The page is activated before Reset, because UpdateContent skips layout groups that are not
  // active.
  data->init->Show();
  data->init->Reset();
  const float duration = SetTriggerAndReadLength(POPUP_SHOW());
  // The delay is started before the fade is awaited, so the two run side by side and the wait
  // lasts as long as the longer one.
  Engine::Task<void> delay = Engine::Async::Delay(duration);
  const Engine::Handle<PopupBackgroundFade> background = _backing ? _backing->_background : nullptr;
  if (background) {
    Engine::Task<void> fade = background->Show(duration);
    Engine::Task<void> both = Engine::Async::WhenAll(fade, delay);
    co_await both;
  } else {
    co_await delay;
  }
  // A page covered during its show animation is closable again only when it shows again.
  if (_currentPopup != data) co_return;
  // The subscriptions belong to this object's tracker and the page's event to its current page, so
  // a strong pointer in the callback would form a cycle that keeps them all alive.
  const std::weak_ptr<Init> weak = self;
  const auto close = [weak](const Quillon::Services::Functional::Unit&) {
    if (const std::shared_ptr<Init> init = weak.lock()) init->CloseButtonPressed().Forget();
  };
  // Subscribed only after the animation, so clicks made while the page is still appearing close
  // nothing. The handle is tested again because the background may have been destroyed during the
  // wait.
  if (background) popupOpenTracker->Track(background->onCloseEvent().Subscribe(close));
  popupOpenTracker->Track(data->init->onCloseEvent().Subscribe(close));
}

Engine::Task<void> SubscriptionPagePopupController::Init::CloseButtonPressed() {
  const std::shared_ptr<Init> self = shared_from_this();
  // Held locally, so the page's data stays valid through the hide animation whatever happens to
  // _currentPopup.
  const std::shared_ptr<PopupData> closing = _currentPopup;
  if (!closing) co_return;
  closing->init->RunSkipAction();
  Engine::Task<void> closed = CloseCurrentPopup(true);
  co_await closed;
  closing->init->DeletePopup();
  if (closing->popup) Engine::Object::Destroy(closing->popup->gameObject());
  _currentPopup = nullptr;
  // The permit is released only when the stack is empty. With A covered by B, closing B brings A
  // back under the same permit, and closing A then releases it.
  if (std::shared_ptr<PopupData> covered = PopSaved())
    PlayShowAnimations(std::move(covered)).Forget();
  else
    semaphore.Release();
}

Engine::Task<void> SubscriptionPagePopupController::Init::CloseCurrentPopup(bool needHideFade) {
  const std::shared_ptr<Init> self = shared_from_this();
  // Drops the close subscriptions before the wait, so a second click during the hide animation
  // does not start another close.
  popupOpenTracker->Dispose();
  const float duration = SetTriggerAndReadLength(POPUP_HIDE());
  // The fade is not awaited; it lasts the same duration as the delay below.
  if (needHideFade && _backing && _backing->_background) _backing->_background->Hide(duration).Forget();
  Engine::Task<void> hidden = Engine::Async::Delay(duration);
  co_await hidden;
}

Engine::Task<void> SubscriptionPagePopupController::Init::ChainShowNewPopup(SubscriptionPagePopupType type) {
  return ChainShowNewPopupAsync(type);
}

Engine::Task<void> SubscriptionPagePopupController::Init::ChainShowNewPopupAsync(SubscriptionPagePopupType type) {
  const std::shared_ptr<Init> self = shared_from_this();
  // Checked first, so that a page is never hidden for one that cannot come.
  if (FindTemplate(type) == nullptr) {
    LogTypeNotFound(type);
    co_return;
  }
  if (_currentPopup) {
    // The covered page is saved, not deleted: it keeps its content and its skip action, which runs
    // when that page itself is closed.
    PushSaved(_currentPopup);
    // The background stays dimmed, because another page follows directly.
    Engine::Task<void> closed = CloseCurrentPopup(false);
    co_await closed;
    if (_currentPopup) _currentPopup->init->Hide();
    // ShowPopup below waits for the permit again; without this release the chain would wait for
    // itself.
    semaphore.Release();
  }
  Engine::Task<void> shown = ShowPopup(type, Action::None, Action::None);
  co_await shown;
}

// Returns the template itself, not a copy. Empty entries are passed over, and of two templates
// with the same type the first in the list wins.
SubscriptionPagePopup* SubscriptionPagePopupController::Init::FindTemplate(SubscriptionPagePopupType type) const {
  if (!_backing) return nullptr;
  for (const Engine::Handle<SubscriptionPagePopup>& page : _backing->_possiblePopups)
    if (page && page->GetPopupType() == type) return page.get();
  return nullptr;
}

float SubscriptionPagePopupController::Init::SetTriggerAndReadLength(int32_t trigger) const {
  Engine::Animator* animator = _backing ? _backing->_showHideAnimator.get() : nullptr;
  if (animator == nullptr) return 0;
  animator->SetTrigger(trigger);
  const float length = animator->GetCurrentAnimatorStateInfo(0).length;
  // A zero, negative, infinite or NaN length becomes 0, so Delay cannot be asked to wait without
  // end; a length of 0.4 is passed on as it is.
  return length > 0 && length < std::numeric_limits<float>::infinity() ? length : 0;
}

// Builds a new list and swaps it in instead of changing the shared one, so whoever holds the
// earlier list sees it unchanged. Pushing B onto [A] gives [A, B].
void SubscriptionPagePopupController::Init::PushSaved(std::shared_ptr<PopupData> data) {
  auto saved = std::make_shared<PopupList>(*_savedPopups);
  saved->push_back(std::move(data));
  _savedPopups = std::move(saved);
}

// Last in, first out: from [A, B] it returns B and leaves [A]. Null means that no page was
// covered.
std::shared_ptr<SubscriptionPagePopupController::Init::PopupData> SubscriptionPagePopupController::Init::PopSaved() {
  if (_savedPopups->empty()) return nullptr;
  auto saved = std::make_shared<PopupList>(*_savedPopups);
  // Moves from the fresh copy, which leaves the entry in the earlier list intact.
  std::shared_ptr<PopupData> top = std::move(saved->back());
  saved->pop_back();
  _savedPopups = std::move(saved);
  return top;
}
