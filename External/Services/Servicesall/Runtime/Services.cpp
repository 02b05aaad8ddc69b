/*
 * Boots the app's services in one synchronous pass. Awake starts Run, which prepares the shared
 * RunState, has CreateServices instantiate, wire and register the services, and then lets
 * ShowStartPopups decide what the user sees first. RunState carries early results, such as the kid
 * lock and the page controller's runtime part, to the later steps that need them, so the creation
 * order matters. The registry maps a runtime type to a handle, and AddObject and DestroyObject are
 * the two methods that change it.
 */
#include "External/Services/Servicesall/Runtime/Services.hpp"

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteBundleVideo.hpp"
#include "External/Services/Ads/Runtime/SingularManager.hpp"
#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Analytics/Runtime/InitRemoteConfig.hpp"
#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Backbutton/Runtime/BackWindow.hpp"
#include "External/Services/Bindings/Runtime/AppUpdateNoOp.hpp"
#include "External/Services/Bindings/Runtime/DevConsoleOptions.hpp"
#include "External/Services/Dialogs/Runtime/ResetDialog.hpp"
#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/Grownups/Runtime/GrownUps.hpp"
#include "External/Services/Grownups/Runtime/GrownUpsIcon.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPolicyButton.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"
#include "External/Services/Kidlock/Runtime/KidLock.hpp"
#include "External/Services/Loader/Runtime/Loader.hpp"
#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Moreapps/Runtime/MoreApps.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsIcon.hpp"
#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupConsts.hpp"
#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.Init.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/LogTimeScope.hpp"
#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"

using Quillon::Services::IntroPrivacyPolicy::IntroPrivacyPolicyButton;
using Quillon::Services::IntroPrivacyPopup::IntroPrivacyPopup;

// What the start-up routine carries from step to step.
struct Services::RunState {
  // Stays an empty reference when the KidLock template gives no component; the later services are
  // then handed that empty reference.
  KidLockRef kidLock;
  // Null when the page controller was not created; the privacy button and the privacy popup
  // receive it either way.
  std::shared_ptr<SubscriptionPagePopupController::Init> pagePopupController;
  Engine::Handle<SubscriptionPagePopupController> pagePopupControllerComponent;
  std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter> attributionReporter;
  std::shared_ptr<ProofThatPopupsWereInitialized> proof;
};

namespace {

// Closes the timed scope also when a step throws.
class ClosesScope {
 public:
  explicit ClosesScope(const LogTimeScope& scope) : scope_(scope) {}
  // A destructor that lets an exception out ends the program, so a failure while closing the scope
  // is swallowed here.
  ~ClosesScope() {
    try {
      scope_.Dispose();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the routine's own failure is what gets reported
    }
  }
  ClosesScope(const ClosesScope&) = delete;
  ClosesScope& operator=(const ClosesScope&) = delete;

 private:
  // Refers to the caller's scope without owning it, so this object must be declared after the
  // scope and is then destroyed before it.
  const LogTimeScope& scope_;
};

}  // namespace

Services::Services() : mainScreenVisibleRx_(Fablet::core::reactive::RxRef<>::A(true)) {}

bool& Services::wasLaunchedFromGameSceneDirectly() {
  // Returned by reference so that callers can assign it. Run reads it while creating services and
  // again when showing popups, so a value set after Awake changes nothing for that start.
  static Engine::PerEngine<bool> flag;
  return flag.Get();
}

std::shared_ptr<Quillon::Services::Bindings::IAppUpdate> Services::CreateAppUpdateInstance() {
  return std::make_shared<Quillon::Services::Bindings::AppUpdateNoOp>();
}

void Services::Awake() { Run().Forget(); }

Engine::Task<void> Services::Run() {
  // Shared rather than local, because the callback given to the privacy popup keeps its own
  // reference and may run after this routine has ended.
  auto state = std::make_shared<RunState>();
  const LogTimeScope scope("Services.Awake", true);
  // Declared right after the scope, so the timing is closed on the normal return and when a later
  // step throws.
  const ClosesScope closes(scope);
  InstanceComponent<Services>::Awake();
  Quillon::Utils::AppSessionTracker::instance();
  Quillon::Services::Bindings::DevConsoleOptions::SetupOnceQualityControls(
      Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(
          Engine::Handle<Engine::GameObject>(gameObject())));
  // Only x is replaced and y goes back as it was read: an offset of (0, 15) becomes (90, 15).
  // Without an assigned edge the layout is left alone.
  if (_mainScreenTopLeftEdge) {
    Engine::Vector2 offset = _mainScreenTopLeftEdge->offsetMin();
    offset.x = 90;
    _mainScreenTopLeftEdge->set_offsetMin(offset);
  }
  // Must exist before CreateServices, which passes it to AdsManager::Initialize.
  state->attributionReporter = std::make_shared<Quillon::Services::Ads::SingularManager>();
  CreateServices(*state);
  ShowStartPopups(state);
  // The page controller is created early, so later services under the same parent follow it in
  // sibling order. Moving it to the end has to wait until the services and start popups have been
  // created.
  if (state->pagePopupControllerComponent) state->pagePopupControllerComponent->transform()->SetAsLastSibling();
  co_return;
}

// Table order; a service that did not come (logged by AddObject) skips only its own extra work.
void Services::CreateServices(RunState& state) {
  // Either parent may be null; InstantiateTemplate then puts the copy under this object.
  Engine::Transform* gui = m_GuiParent.get();
  Engine::Transform* system = m_SystemParent.get();

  AddObject(GetObject<GuiElementsManager>("GuiElementsManager", system));
  AddObject(GetObject<LanguageManager>("LanguageManager", system));

  // Created ahead of the page controller, cross promotion, more-apps, grown-ups and promo steps,
  // since each of them takes the reference stored here.
  auto* kidLock = GetObject<KidLock>("KidLock", gui);
  state.kidLock = kidLock != nullptr ? KidLockRef(kidLock) : KidLockRef();
  AddObject(kidLock);

  auto* pageController = GetObject<SubscriptionPagePopupController>("SubscriptionPopupController", gui);
  AddObject(pageController);
  if (pageController != nullptr) {
    state.pagePopupControllerComponent = Engine::Handle<SubscriptionPagePopupController>(pageController);
    // The result is kept for the privacy button below and for the privacy popup in
    // ShowStartPopups, so this step must come before both.
    state.pagePopupController = pageController->Initialize(state.kidLock);
  }

  auto* popupManager = GetObject<Quillon::Services::Popups::PopupManager>("PopupManager", gui);
  if (popupManager != nullptr) popupManager->maybeCameraScreenSpaceParent = uiCameraSpaceParent;
  AddObject(popupManager);

  // An app can replace this template by supplying "IntroPrivacyPolicyButton_Override"; the plain
  // name is tried only when that gives no component.
  auto* privacyButton = GetObjectOrOverride<IntroPrivacyPolicyButton>("IntroPrivacyPolicyButton", gui);
  AddObject(privacyButton);
  if (privacyButton != nullptr) privacyButton->Initialize(state.pagePopupController);

  AddObject(GetObject<AnalyticsManager>("AnalyticsManager", system));
  AddObject(GetObject<InitRemoteConfig>("RemoteConfig", system));
  auto* crossPromotion = GetObject<Quillon::Services::Ads::CrossPromoteBundleVideo>("CrossPromoteAdBundle", gui);
  if (crossPromotion != nullptr) crossPromotion->kidLock = state.kidLock;
  AddObject(crossPromotion);
  Quillon::Services::Ads::AdsManager::Initialize(state.attributionReporter);

  auto* banner = GetObject<MoreAppsBanner>("MoreAppsBanner", gui);
  if (banner != nullptr) banner->Initialize(state.kidLock);
  AddObject(banner);

  // The whole block is skipped, rather than passing null on, so AddObject logs no error for
  // services left out on purpose. GetObjectIfInitialized then gives None for both types.
  if (!wasLaunchedFromGameSceneDirectly()) {
    AddObject(GetObject<MoreAppsIcon>("MoreAppsIcon", gui));
    auto* moreApps = GetObject<MoreApps>("MoreApps", gui);
    if (moreApps != nullptr) moreApps->kidLock = state.kidLock;
    AddObject(moreApps);
  }

  auto* grownUps = GetObjectOrOverride<GrownUps>("GrownUps", gui);
  if (grownUps != nullptr) grownUps->Init(state.kidLock);
  AddObject(grownUps);
  AddObject(GetObjectOrOverride<GrownUpsIcon>("GrownUpsIcon", gui));

  auto* rateAndReview = GetObject<RateAndReviewManager>("RateAndReview", system);
  if (rateAndReview != nullptr) rateAndReview->Init(RateAndReviewManager::ReviewType::LegacyReview);
  AddObject(rateAndReview);

  AddObject(GetObject<BackWindow>("BackPanel", gui));
  AddObject(GetObject<BackManager>("BackManager", system));
  AddObject(GetObject<Loader>("Loader", gui));
  AddObject(GetObject<SplashScreen>("SplashScreen", gui));
  AddObject(GetObject<StateManager>("State", system));

  auto* fader = GetObject<Fader>("Fader", system);
  AddObject(fader);
  if (fader != nullptr) fader->Init(_uiCamera);

  AddObject(GetObject<Tamo::Services::Sound::SoundManager>("SoundManager", system));
  AddObject(GetObject<ResetDialog>("ResetDialog", gui));

  namespace PromoConsts = Quillon::Builder::CodeGen::TamoPromoPopupConsts;
  // This template comes from the generated constants and not from a resource name, so GetObject is
  // not used and the null checks are made here.
  PromoPopup* promoTemplate = PromoConsts::popupTemplate();
  PromoPopup* promoPopup = promoTemplate != nullptr ? Engine::Instantiate(promoTemplate, gui) : nullptr;
  AddObject(promoPopup);
  // Without a popup the runtime part is not built, promoPopupInit() stays null and the start-up
  // step skips the promo.
  if (promoPopup != nullptr)
    promoPopupInit_ = std::make_shared<PromoPopup::Init>(Engine::Handle<PromoPopup>(promoPopup),
                                                         PromoConsts::promoPopupSprite(), PromoConsts::buttonType,
                                                         PromoConsts::showButtonVisual, PromoConsts::showAt, state.kidLock);
}

// Takes one of three routes: a direct game-scene launch shows nothing, a privacy notice shown
// earlier leads straight to the promo popup, and otherwise the notice comes first and the promo
// waits for its callback.
void Services::ShowStartPopups(const std::shared_ptr<RunState>& state) {
  if (wasLaunchedFromGameSceneDirectly()) {
    state->proof = std::make_shared<ProofThatPopupsWereInitialized>();
    return;
  }
  // The callback may run after this object is gone. A handle can be tested for that, where a
  // captured raw pointer would dangle.
  Engine::Handle<Services> self(this);
  auto showOtherPopups = [self, state] {
    if (self && self->promoPopupInit_) self->promoPopupInit_->ShowAtStartupIfNeeded();
    state->proof = std::make_shared<ProofThatPopupsWereInitialized>();
  };
  if (IntroPrivacyPopup::wasShown()->value()) {
    showOtherPopups();
    return;
  }
  // Instantiated only on this route, so when the notice was shown before, no IntroPrivacyPopup is
  // created or registered.
  auto* notice = GetObject<IntroPrivacyPopup>("IntroPrivacyPopup", m_GuiParent.get());
  AddObject(notice);
  if (notice != nullptr) notice->Initialize(state->pagePopupController).Show(showOtherPopups);
  // Set without waiting for the notice's callback, which stores a fresh marker when it runs.
  state->proof = std::make_shared<ProofThatPopupsWereInitialized>();
}

void Services::AddObject(Engine::Component* component) {
  // The null test must come first, because the later checks and the typeid below dereference the
  // pointer. A template that could not be loaded also ends up here, and its message then has no
  // text after the prefix.
  if (component == nullptr || !component->alive() || component->isPendingDestroy()) {
    Log::Error("Services object null " + (component != nullptr ? component->ToString() : std::string()));
    return;
  }
  // Dereferencing gives the most derived type. If an override template carries a subclass of
  // GrownUps, it is filed under that subclass, and a lookup for GrownUps itself finds nothing.
  std::type_index type(typeid(*component));
  // A duplicate is reported but not refused. The entry is overwritten next, while the earlier
  // component stays in the scene and can no longer be reached through the registry.
  if (m_Objects.ContainsKey(type)) Log::Error("Services object duplicate " + component->ToString());
  // A handle is stored, so a component destroyed elsewhere leaves an entry that tests false, and
  // GetObjectIfInitialized gives None for it.
  m_Objects.set_Item(type, Engine::Handle<Engine::Component>(component));
}

void Services::DestroyObject(Engine::Component* component, bool andSceneObject) {
  // The null test guards the typeid. Removal goes by runtime type, not by instance, and happens
  // before the destruction so that the registry does not keep an entry for the destroyed
  // component.
  if (component == nullptr || !m_Objects.Remove(std::type_index(typeid(*component)))) {
    Log::Error("Services object not found " + (component != nullptr ? component->ToString() : std::string()));
    return;
  }
  if (andSceneObject)
    Engine::Object::DestroyImmediate(component->gameObject());
  else
    Engine::Object::DestroyImmediate(component);
}

Engine::GameObject* Services::InstantiateTemplate(std::string_view name, Engine::Transform* parent) {
  // A missing template stays silent here because GetObjectOrOverride probes for "_Override" names
  // that usually need not exist; for a required service, AddObject logs the resulting null.
  Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(name);
  if (original == nullptr) return nullptr;
  return Engine::Instantiate(original, parent != nullptr ? parent : transform(), false);
}

// Without this the copy would stay under its parent with no registry entry pointing to it.
void Services::DestroyStray(Engine::GameObject* instance, std::string_view name) {
  Log::Error("Services template \"" + std::string(name) + "\" lacks the service component on its root; its copy is destroyed");
  Engine::Object::Destroy(instance);
}

// Covers the scene references only. The registry map, the promo runtime part and the visibility
// flag are built in code and are not offered to the visitor.
void Services::VisitFields(Engine::FieldVisitor& v) {
  v("m_GuiParent", m_GuiParent);
  v("m_SystemParent", m_SystemParent);
  v("uiCameraSpaceParent", uiCameraSpaceParent);
  v("_mainScreenTopLeftEdge", _mainScreenTopLeftEdge);
  v("_uiCamera", _uiCamera);
}
