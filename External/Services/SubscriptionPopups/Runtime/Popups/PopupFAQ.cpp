/*
 * Builds the question page and takes it down again. The constructor makes one box per filling and
 * then the bottom spacer, and each box reports its flips through a tracked subscription to
 * OnVisibilityChanged. DeletePopup cuts the button listeners and subscriptions before it lets the
 * boxes go.
 */
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupFAQ.hpp"

#include <source_location>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using BoxInits = std::vector<std::shared_ptr<PopupPageBoxGroup::Init>>;

}  // namespace

// The list starts empty but not null, so DeletePopup can walk it even when no box was made. The
// tracker must exist before MakeBoxes, which tracks a subscription for each box.
PopupFAQ::Init::Init(PopupFAQ& backing, const std::shared_ptr<IPopupController>& popupController,
                     const KidLockRef& kidLock, Action onSkipPopup)
    : SubscriptionPagePopup::Init(backing, popupController, std::move(onSkipPopup)),
      _initializedBoxes(std::make_shared<const BoxInits>()),
      tracker(Fablet::core::reactive::DisposableTracker::New(
          Fablet::core::data::CallerData("tracker", "./External/Services/SubscriptionPopups/Runtime/Popups/PopupFAQ",
                                         std::source_location::current().line()))) {
  MakeBoxes(backing, kidLock);
  AddBottomOffset(backing);
}

void PopupFAQ::Init::MakeBoxes(PopupFAQ& backing, const KidLockRef& kidLock) {
  // A page without fillings is no template error, so it leaves before the check that logs.
  if (backing._boxGroups.empty()) return;
  if (!backing._boxGroupTemplate || !backing._boxGroupRoot) {
    Log::Error("PopupFAQ: the page " + backing.gameObject()->name() + " lacks its box template or box root; no boxes");
    return;
  }
  // Filled locally and published as a const list only when complete.
  auto boxes = std::make_shared<BoxInits>();
  for (const PopupPrivacyPolicy::BoxGroupFilling& filling : backing._boxGroups) {
    PopupPageBoxGroup* copy = Engine::Instantiate(backing._boxGroupTemplate.get(), backing._boxGroupRoot.get());
    std::shared_ptr<PopupPageBoxGroup::Init> box = PopupPageBoxGroup::Init::New(*copy, filling, kidLock);
    // The page owns its boxes and ends this subscription before it goes, so the box never outlives it.
    tracker->Track(box->visibilityChanged().Subscribe([this](const Unit& unit) { OnVisibilityChanged(unit); }));
    // Moved last, because box is null afterwards and the subscription above still needs it.
    boxes->push_back(std::move(box));
  }
  _initializedBoxes = std::move(boxes);
}

void PopupFAQ::Init::AddBottomOffset(PopupFAQ& backing) {
  Engine::Transform* root = backing._boxGroupRoot ? backing._boxGroupRoot.get() : backing.transform();
  auto* spacer = Engine::GameObject::Create("BottomOffset", root)->AddComponent<Engine::RectTransform>();
  // Only the height changes; the width part of sizeDelta is written back as read.
  Engine::Vector2 size = spacer->sizeDelta();
  size.y = 50;
  spacer->set_sizeDelta(size);
  spacer->set_localScale(Engine::Vector3(1, 1, 1));
}

// Dropping the list releases the boxes, so a flip still waiting for its frame finds its weak
// pointer empty. Whoever keeps a copy of the list from initializedBoxes keeps those boxes alive.
void PopupFAQ::Init::DeletePopup() {
  SubscriptionPagePopup::Init::DeletePopup();
  for (const auto& box : *_initializedBoxes) box->Delete();
  tracker->Dispose();
  _initializedBoxes = std::make_shared<const BoxInits>();
}

// The completion action is dropped: this page passes on only the skip action.
std::shared_ptr<SubscriptionPagePopup::Init> PopupFAQ::Initialize(std::shared_ptr<IPopupController> popupController,
                                                                  float /*relativeAspectRatio*/, KidLockRef kidLock,
                                                                  Action /*onCompletePopup*/, Action onSkipPopup) {
  return std::make_shared<Init>(*this, popupController, kidLock, std::move(onSkipPopup));
}

void PopupFAQ::VisitFields(Engine::FieldVisitor& v) {
  SubscriptionPagePopup::VisitFields(v);
  v("_boxGroupTemplate", _boxGroupTemplate);
  v("_boxGroupRoot", _boxGroupRoot);
  v("_boxGroups", _boxGroups);
}
