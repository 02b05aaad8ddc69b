/*
 * Makes the service components known to a World's component registry and hooks one analytics call
 * in ahead of the first scene. RegisterServices is the entry point: it fills the registry through
 * RegisterServicesComponents and then adds the hook. The same registry is handed to one register
 * function after another, and nothing else passes between those calls. All of it has to be done
 * before the boot scene loads, because Services looks for these component types on its template
 * copies as soon as it wakes.
 */
#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"

#include "External/Services/Ads/Runtime/RegisterAds.hpp"
#include "External/Services/Analytics/Runtime/RegisterAnalytics.hpp"
#include "External/Services/Backbutton/Runtime/RegisterBackbutton.hpp"
#include "External/Services/Developerconsole/Runtime/RegisterDevConsole.hpp"
#include "External/Services/Dialogs/Runtime/RegisterDialogs.hpp"
#include "External/Services/Fader/Runtime/RegisterFader.hpp"
#include "External/Services/Grownups/Runtime/RegisterGrownups.hpp"
#include "External/Services/Guielements/Runtime/RegisterGuielements.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/RegisterIntroPrivacyPopup.hpp"
#include "External/Services/Kidlock/Runtime/RegisterKidlock.hpp"
#include "External/Services/Loader/Runtime/RegisterLoader.hpp"
#include "External/Services/Localizedtext/Runtime/RegisterLocalization.hpp"
#include "External/Services/Moreapps/Runtime/RegisterMoreapps.hpp"
#include "External/Services/Popups/Runtime/RegisterPopups.hpp"
#include "External/Services/PromoPopup/Runtime/RegisterPromoPopup.hpp"
#include "External/Services/Rateandreview/Runtime/RegisterRateandreview.hpp"
#include "External/Services/Servicesall/Runtime/EngineAnalyticsDisabled.hpp"
#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "External/Services/Servicesall/Runtime/ServicesData.hpp"
#include "External/Services/Sound/Runtime/RegisterSound.hpp"
#include "External/Services/Splash/Runtime/RegisterSplash.hpp"
#include "External/Services/State/Runtime/RegisterState.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/RegisterPopupController.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/RegisterPolicyPages.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/World.hpp"

// A new service area needs its register call in this list as well as its creation step in
// Services::CreateServices; the two lists are kept by hand and nothing here compares them.
void RegisterServicesComponents(Engine::ComponentRegistry& registry) {
  // These two are registered directly, under the same text as each class's typeName.
  registry.Register<Services>("Services");
  registry.Register<ServicesData>("ServicesData");
  RegisterAdsComponents(registry);
  RegisterAnalyticsComponents(registry);
  RegisterBackbuttonComponents(registry);
  Quillon::Services::DevConsole::RegisterDevConsoleComponents(registry);
  RegisterDialogsComponents(registry);
  RegisterFaderComponents(registry);
  RegisterGrownupsComponents(registry);
  RegisterGuielementsComponents(registry);
  RegisterIntroPrivacyPopupComponents(registry);
  RegisterKidlockComponents(registry);
  RegisterLoaderComponents(registry);
  RegisterLocalizationComponents(registry);
  RegisterMoreappsComponents(registry);
  RegisterPopupsComponents(registry);
  RegisterPromoPopupComponents(registry);
  RegisterRateandreviewComponents(registry);
  Tamo::Services::Sound::RegisterSoundComponents(registry);
  RegisterSplashComponents(registry);
  RegisterStateComponents(registry);
  RegisterPopupControllerComponents(registry);
  RegisterPolicyPagesComponents(registry);
}

void RegisterServices(Engine::World& world) {
  RegisterServicesComponents(world.registry());
  // The hook is a plain function pointer given to a static call, so it carries no state and does
  // not refer to the world passed in.
  Engine::World::RegisterBeforeFirstSceneLoad(&EngineAnalyticsDisabled::OnBeforeFirstSceneLoads);
}
