/*
 * Makes the policy page components known to a registry, tying each type to a text name. For
 * PopupPrivacyPolicy and PopupToS that name equals the class's typeName, so a rename has to change
 * both places.
 */
#include "External/Services/SubscriptionPopups/Runtime/Popups/RegisterPolicyPages.hpp"

#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupFAQ.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPageBoxGroup.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPrivacyPolicy.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupToS.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterPolicyPagesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PopupPrivacyPolicy>("PopupPrivacyPolicy");
  registry.Register<PopupToS>("PopupToS");
  registry.Register<PopupFAQ>("PopupFAQ");
  registry.Register<PopupPageBoxGroup>("PopupPageBoxGroup");
}
