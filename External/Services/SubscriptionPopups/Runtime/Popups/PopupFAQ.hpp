#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.Init.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPageBoxGroup.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPrivacyPolicy.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// The frequently-asked-questions page (type FAQ): a copy of the box template _boxGroupTemplate under
// _boxGroupRoot for each entry of _boxGroups, in order, then the spacer "BottomOffset" 50 high; a box
// that expands or collapses keeps the page scrolled the same distance from the top. Main thread only.
class PopupFAQ : public SubscriptionPagePopup {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PopupFAQ";

  // The page's runtime part. Without a box template or a box root (template errors, logged) it makes
  // no boxes; without a root the spacer goes under the page. DeletePopup also deletes the boxes.
  class Init : public SubscriptionPagePopup::Init {
   public:
    using BoxList = std::shared_ptr<const std::vector<std::shared_ptr<PopupPageBoxGroup::Init>>>;

    Init(PopupFAQ& backing, const std::shared_ptr<IPopupController>& popupController, const KidLockRef& kidLock,
         Action onSkipPopup);
    void DeletePopup() override;
    const BoxList& initializedBoxes() const { return _initializedBoxes; }

   private:
    void MakeBoxes(PopupFAQ& backing, const KidLockRef& kidLock);
    static void AddBottomOffset(PopupFAQ& backing);

    BoxList _initializedBoxes;
    std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker;
  };

  SubscriptionPagePopupType GetPopupType() const override { return SubscriptionPagePopupType::FAQ; }
  // The aspect factor is not used.
  std::shared_ptr<SubscriptionPagePopup::Init> Initialize(std::shared_ptr<IPopupController> popupController,
                                                          float relativeAspectRatio, KidLockRef kidLock,
                                                          Action onCompletePopup, Action onSkipPopup) override;

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<PopupPageBoxGroup> _boxGroupTemplate;
  Engine::Handle<Engine::Transform> _boxGroupRoot;
  std::vector<PopupPrivacyPolicy::BoxGroupFilling> _boxGroups;
};
