/*
 * Ties the full dotted names to the C++ types of the privacy button and the notice. The names are
 * literals, so renaming a class or namespace leaves them as they are.
 */
#include "External/Services/IntroPrivacyPopup/Runtime/RegisterIntroPrivacyPopup.hpp"

#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPolicyButton.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterIntroPrivacyPopupComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Quillon::Services::IntroPrivacyPolicy::IntroPrivacyPolicyButton>(
      "Quillon.Services.IntroPrivacyPolicy.IntroPrivacyPolicyButton");
  registry.Register<Quillon::Services::IntroPrivacyPopup::IntroPrivacyPopup>(
      "Quillon.Services.IntroPrivacyPopup.IntroPrivacyPopup");
}
