/*
 * Makes the popup controller, its background and the check box available to the component registry
 * under their type names. SubscriptionPagePopup is not among them: it is abstract and serves as a
 * base for concrete pages.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/RegisterPopupController.hpp"

#include "External/Services/SubscriptionPopups/Runtime/PopupController/CheckboxButton.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/PopupBackgroundFade.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterPopupControllerComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SubscriptionPagePopupController>("SubscriptionPagePopupController");
  registry.Register<PopupBackgroundFade>("PopupBackgroundFade");
  registry.Register<CheckboxButton>("CheckboxButton");
}
