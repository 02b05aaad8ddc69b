/*
 * Connects a page's template parts to its runtime behaviour: the close button feeds an event, and
 * layout rebuilds keep the scroll position meaningful. Scrolling work is done only when both the
 * scroll view and its rect were found at construction. Show, Hide and DeletePopup reach the page
 * through a handle and do nothing once it is gone.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.Init.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float HeightOf(const Engine::RectTransform* rect) { return rect != nullptr ? rect->rect().height() : 0; }

}  // namespace

SubscriptionPagePopup::Init::Init(SubscriptionPagePopup& backing,
                                  const std::shared_ptr<IPopupController>& popupController, Action onSkipPopup)
    : _backing(&backing),
      _onCloseEvent(std::make_shared<Quillon::Services::Functional::Subject<Unit>>()),
      _popupController(popupController),
      onSkipPopup_(std::move(onSkipPopup)) {
  if (backing._closeButton) {
    // The listener owns a share of the event and does not refer to this object, so a click stays
    // valid after the runtime part is gone.
    backing._closeButton->onClick().AddListener(
        Engine::EngineEvent<>::Listener([closeEvent = _onCloseEvent] { closeEvent->Push(Unit::_); }));
  } else {
    Log::Error("SubscriptionPagePopup: the page " + backing.gameObject()->name() + " has no close button");
  }
  if (const auto scroll = backing._scroll.value(); scroll.isSome()) {
    scroll_ = scroll.unsafeGet();
    if (!scroll_)
      Log::Error("SubscriptionPagePopup: the page " + backing.gameObject()->name() + " sets a scroll view it lacks");
  }
  if (scroll_)
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(scroll_->transform()))
      _scrollRectLayout = Quillon::Services::Functional::Option<Engine::Handle<Engine::RectTransform>>::Some(rect);
}

void SubscriptionPagePopup::Init::Reset() {
  // The layout comes first, because a normalized position refers to the content's height at that
  // time.
  UpdateContent();
  if (scroll_) scroll_->set_verticalNormalizedPosition(1);
}

void SubscriptionPagePopup::Init::Hide() {
  if (_backing) _backing->gameObject()->SetActive(false);
}

void SubscriptionPagePopup::Init::Show() {
  if (_backing) _backing->gameObject()->SetActive(true);
}

void SubscriptionPagePopup::Init::DeletePopup() {
  if (_backing && _backing->_closeButton) _backing->_closeButton->onClick().RemoveAllListeners();
}

// Heights and position must be read before UpdateContent changes them. With a view of 400, content
// of 1000 and position 0.5, the page is scrolled 300 from the top; if the content grows to 1300,
// the new position is 1 - 300/900, about 0.67. If it shrinks to 600, 300/200 is clamped to 1 and
// the page ends at its bottom, position 0.
void SubscriptionPagePopup::Init::OnVisibilityChanged(Unit) {
  Engine::ScrollRect* scroll = scroll_.get();
  if (_scrollRectLayout.isNone() || scroll == nullptr) return;
  const float view = HeightOf(_scrollRectLayout.unsafeGet().get());
  const float content = HeightOf(scroll->content());
  const float position = scroll->verticalNormalizedPosition();
  UpdateContent();
  const float scrolledFromTop = (content - view) * (1 - Clamp01(position));
  const float scrollable = HeightOf(scroll->content()) - view;
  // A content that now fits the view has nothing to scroll: it shows from the top.
  scroll->set_verticalNormalizedPosition(scrollable > 0 ? 1 - Clamp01(scrolledFromTop / scrollable) : 1);
}

void SubscriptionPagePopup::Init::UpdateContent() {
  if (_scrollRectLayout.isNone() || !_backing) return;
  // Handles are collected rather than raw pointers, so each group can be checked again just before
  // its rebuild.
  std::vector<Engine::Handle<Engine::RectTransform>> groups;
  for (Engine::LayoutGroup* group : _backing->GetComponentsInChildren<Engine::LayoutGroup>())
    if (group->isActiveAndEnabled())
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(group->transform())) groups.emplace_back(rect);
  // A group rebuilt before one nested in it measures the old inner size; the second pass picks up
  // the new one.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& rect : groups)
      if (rect) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
  if (const auto& scrollRect = _scrollRectLayout.unsafeGet())
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect.get());
}

void SubscriptionPagePopup::Init::RunSkipAction() {
  if (onSkipPopup_.isNone()) return;
  // The action is copied out and the member cleared before the call, so a skip action that leads
  // back here finds nothing to run a second time.
  const std::function<void()> skip = onSkipPopup_.unsafeGet();
  onSkipPopup_ = Action::None;
  if (skip) skip();
}
