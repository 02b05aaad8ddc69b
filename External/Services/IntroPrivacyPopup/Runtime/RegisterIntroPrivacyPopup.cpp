#include "External/Services/IntroPrivacyPopup/Runtime/RegisterIntroPrivacyPopup.hpp"

#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPolicyButton.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterIntroPrivacyPopupComponents(Engine::ComponentRegistry& registry) {
  registry.Register<IntroPrivacyPolicyButton>("IntroPrivacyPolicyButton");
  registry.Register<IntroPrivacyPopup>("IntroPrivacyPopup");
}
