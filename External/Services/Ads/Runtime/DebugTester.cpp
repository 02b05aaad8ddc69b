#include "External/Services/Ads/Runtime/DebugTester.hpp"

#include <string>
#include <string_view>

#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "engine/console/Console.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Console = DevConsole::DevConsole;
using Style = DevConsole::PopupMessage::MessageStyle;

// The texts that differ between the two kinds of unit.
struct Kind {
  std::string_view category;  // "[{0} Rewarded:{1}]": the network and the unit name
  std::string_view shown;     // "Rewarded ad [{0}] was shown with a result {1}.": the unit id and the result
};

constexpr Kind kRewarded{"[{0} Rewarded:{1}]", "Rewarded ad [{0}] was shown with a result {1}."};
constexpr Kind kInterstitial{"[{0} Interstitial:{1}]", "Interstitial ad [{0}] was shown with a result {1}."};

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so the show is awaited
// through a named task.
template <class Unit>
Engine::Task<void> ShowAndReport(std::shared_ptr<Unit> unit, std::string_view shownFormat) {
  auto show = unit->TryShow();
  auto result = co_await show;
  Engine::Console::Warning(Support::Format(shownFormat, unit->adUnitId(), result));
}

template <class Instance>
void AddUnitButtons(Console& console, const std::shared_ptr<Instance>& adInstance, const Kind& kind) {
  auto maybeUnit = adInstance->debugAdUnit();
  if (maybeUnit.isNone()) return;
  auto unit = maybeUnit.unsafeGet();
  const std::string category = Support::Format(kind.category, adInstance->adNetwork(), adInstance->adUnitName());
  console.CreateButton("Load", category, [unit] { unit->Load().Forget(); });
  console.CreateButton("Show", category, [unit, shown = kind.shown] { ShowAndReport(unit, shown).Forget(); });
  console.CreateButton("Is ready?", category, [unit] {
    const bool ready = unit->IsAdLoaded();
    Console::Instance()->ShowMessage("READY?", unit->adUnitId() + " is " + (ready ? "Ready" : "Not ready"),
                                     ready ? Style::Success : Style::Error);
  });
  console.CreateButton("Get current state.", category, [adInstance] {
    Console::Instance()->ShowMessage(
        "State", Support::Format("{0} state is {1}.", adInstance->adUnitName(), adInstance->state()), Style::Default);
  });
}

template <class W>
void AddWaterfallButtons(Console& console, const std::shared_ptr<W>& waterfall, const Kind& kind) {
  if (!waterfall) return;
  for (const auto& adInstance : waterfall->debugAllAds()) AddUnitButtons(console, adInstance, kind);
}

}  // namespace

DebugTester::DebugTester(std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall,
                         std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall) {
  // The console keeps the listener, so the listener does not keep the console.
  openSubscription = Console::Instance()->onFirstOpen().Subscribe(
      [rewardedAdWaterfall, interstitialAdWaterfall](const Functional::Unit&) {
        Console& console = *Console::Instance();
        AddWaterfallButtons(console, rewardedAdWaterfall, kRewarded);
        AddWaterfallButtons(console, interstitialAdWaterfall, kInterstitial);
      });
}

void DebugTester::Dispose() { openSubscription->Unsubscribe(); }

}  // namespace Quillon::Services::Ads
