/*
 * Wires a banner once, in the constructor: console buttons first, then the tap subscription, then
 * the choice of art. A tap runs through two callbacks: the first reports the click and hands the
 * gate a delegate, and the second, run when access is granted, reports that and opens the address.
 * The stored override feeds the console part alone, while the shown art and the address come from
 * the build constants.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.Init.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Moreapps/Runtime/TamoMoreAppsBannerConsts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/preferences/Preferences.hpp"
#include "support/Format.hpp"

namespace {

constexpr std::string_view kConsoleCategory = "Promo Banner";

void LogEvent(std::string_view name) { Quillon::Services::Bindings::Analytics::instance()->LogEvent(name); }

void AddOverrideButton(std::string title, int32_t value) {
  Quillon::Services::DevConsole::DevConsole::Instance()->CreateButton(std::move(title), std::string(kConsoleCategory), [value] {
    Engine::Preferences::SetInt(MoreAppsBanner::BANNER_OVERRIDE_PREF_KEY, value);
  });
}

}  // namespace

MoreAppsBanner::Init::Init(Engine::Handle<MoreAppsBanner> backing, KidLockRef kidLock) : _backing(std::move(backing)) {
  AddConsoleButtons();
  SubscribeToTaps(std::move(kidLock));
  ShowTheBuildsVariant();
}

const std::vector<MoreAppsBanner::Banner>& MoreAppsBanner::Init::banners() const {
  // The static empty list outlives the call, so the returned reference stays valid even when the
  // banner is gone.
  static const std::vector<Banner> none;
  return _backing ? _backing->banners : none;
}

void MoreAppsBanner::Init::AddConsoleButtons() {
  // The default 0 makes a missing key look the same as a removed override.
  const int32_t stored = Engine::Preferences::GetInt(BANNER_OVERRIDE_PREF_KEY, 0);
  AddOverrideButton("Override promo to A", 1);
  AddOverrideButton("Override promo to B", 2);
  if (stored == 0) return;
  if (stored != 1 && stored != 2) {
    Log::Warning(Support::Format("MoreAppsBanner: the stored \"{0}\" is {1}, not 0, 1 or 2; no remove button",
                                 BANNER_OVERRIDE_PREF_KEY, stored));
    return;
  }
  // With 2 stored the label is "Remove override (B)", and pressing it stores 0; the label itself
  // is not refreshed afterwards.
  AddOverrideButton(Support::Format("Remove override ({0})", stored == 1 ? "A" : "B"), 0);
}

void MoreAppsBanner::Init::SubscribeToTaps(KidLockRef kidLock) {
  if (!_backing) return;
  if (!_backing->button) {
    Log::Error("MoreAppsBanner: the banner has no button; its taps are not heard");
    return;
  }
  // Copies the address into an owned string, because the constants object is a temporary and the
  // callbacks below run long after it is gone.
  const std::string url(Quillon::Builder::CodeGen::TamoMoreAppsBannerConsts().clickUrl());
  Fablet::core::reactive::ObservableSubscribeOps::Subscribe(
      _backing->button->onClick(),
      Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(
          Engine::Handle<Engine::GameObject>(_backing->gameObject())),
      [kidLock = std::move(kidLock), url](const Quillon::Services::Functional::Unit&) {
        LogEvent("MA_Promo_Click");
        IKidLock* gate = kidLock.get();
        if (gate == nullptr) {
          Log::Error("MoreAppsBanner: no parental gate; the store page stays closed");
          return;
        }
        // The delegate is set before InitLock so that it is already in place when the lock starts.
        // It captures its own copy of the address and does not depend on the banner.
        gate->SetAccessGrantedDelegate([url] {
          LogEvent("MA_Promo_ClickKidLockSolved");
          Log::Info("Banner pressed");
          Engine::Application::OpenURL(url);
        });
        gate->InitLock();
      });
}

void MoreAppsBanner::Init::ShowTheBuildsVariant() {
  const uint32_t shown = Quillon::Builder::CodeGen::TamoMoreAppsBannerConsts().bannerIndex();
  const std::vector<Banner>& variants = banners();
  // An index equal to the size is already too large: with two variants, index 1 shows the second
  // and index 2 switches both off. Entries whose transform is gone are skipped.
  const bool enough = variants.size() > shown;
  for (size_t i = 0; i < variants.size(); ++i)
    if (Engine::Transform* art = variants[i]._bannerTransform.get()) art->gameObject()->SetActive(enough && i == shown);
}
