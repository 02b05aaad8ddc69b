#include "External/Services/SubscriptionPopups/Runtime/PopupController/RegisterPopupController.hpp"

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterPopupControllerComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SubscriptionPagePopupController>("SubscriptionPagePopupController");
}
