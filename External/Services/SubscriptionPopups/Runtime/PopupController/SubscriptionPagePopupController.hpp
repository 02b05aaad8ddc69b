#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/PopupBackgroundFade.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"
#include "External/Services/Utils/Runtime/MinMaxFloat.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// The page-popup controller, on the root of the template "SubscriptionPopupController": it shows the
// information pages one at a time over the dimmed background _background, copying the page's template
// from the list for the screen's orientation under _popupRoot and animating the page area with the
// triggers "Show" and "Hide" of _showHideAnimator. Its runtime part (SubscriptionPagePopupController.
// Init.hpp) does the work. Main thread only.
class SubscriptionPagePopupController : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SubscriptionPagePopupController";
  class Init;

  // The animator parameter hashes of "Show" and "Hide", computed on first use.
  static int32_t POPUP_SHOW();
  static int32_t POPUP_HIDE();

  // Builds the controller's runtime part with the parental gate that every page gets; a new one on
  // every call. Missing parts of the template are logged here.
  std::shared_ptr<Init> Initialize(KidLockRef kidLock);

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Transform> _popupRoot;
  Engine::Handle<Engine::Animator> _showHideAnimator;
  Engine::Handle<PopupBackgroundFade> _background;
  // The page templates in use, set at initialization from one of the two lists below.
  std::vector<Engine::Handle<SubscriptionPagePopup>> _possiblePopups;
  std::vector<Engine::Handle<SubscriptionPagePopup>> _possiblePopupsHorizontal;
  std::vector<Engine::Handle<SubscriptionPagePopup>> _possiblePopupsVertical;
  MinMaxFloat _minMaxAspectRatio{1.3333f, 2.3333f};
};
