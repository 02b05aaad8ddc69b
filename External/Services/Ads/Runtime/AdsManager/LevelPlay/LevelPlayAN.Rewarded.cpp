#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Rewarded.hpp"

#include <utility>

#include "External/Services/Ads/Runtime/Exts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "support/Delegate.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Engine::Ports::AdError;
using Engine::Ports::AdInfo;
using Engine::Ports::AdReward;

// What the handlers of one show tell its wait: whether the user was rewarded (with the ad information
// of that answer), or why the display failed.
struct ShowCall {
  Functional::Option<std::pair<bool, AdInfo>> userResult;
  Functional::Option<std::string> displayFailure;
  bool answered() const { return userResult.isSome() || displayFailure.isSome(); }
};

}  // namespace

LevelPlayAN::Rewarded::Rewarded(std::string adUnitId, std::shared_ptr<AdEventsReporter> reporter)
    : Unit(Engine::Ports::AdFormat::Rewarded, std::move(adUnitId), std::move(reporter)) {}

void LevelPlayAN::Rewarded::OnLoadFailed(const AdError& error) {
  Log::Error(Support::Format("Failed to load LevelPlay Rewarded Ad with error: {0}", error));
  Report(AdEvent::RequestFail);
}

Engine::Task<std::shared_ptr<const RewardedAd::IResult>> LevelPlayAN::Rewarded::TryShow() {
  return Show(std::static_pointer_cast<Rewarded>(shared_from_this()));
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so such calls are
// awaited through a named task.
Engine::Task<std::shared_ptr<const RewardedAd::IResult>> LevelPlayAN::Rewarded::Show(std::shared_ptr<Rewarded> self) {
  const std::shared_ptr<Engine::Ports::IAdObject> ad = self->ad();
  if (!ad->IsAdReady()) co_return std::make_shared<const RewardedAd::Error>("Rewarded is not loaded.");
  auto call = std::make_shared<ShowCall>();
  std::weak_ptr<Rewarded> weak = self;
  Support::Delegate<void(const AdInfo&)> displayed = self->Reporting(AdEvent::Show);
  // A display failure answers at once; nothing that comes after it counts.
  Support::Delegate<void(const AdInfo&, const AdError&)> displayFailed([weak, call](const AdInfo& info,
                                                                                    const AdError& error) {
    if (auto unit = weak.lock()) unit->Report(AdEvent::ShowFailed, Exts::ToParams(info));
    if (call->userResult.isNone()) call->displayFailure = Functional::Option<>::Some(DisplayFailedText(error));
  });
  Support::Delegate<void(const AdInfo&, const AdReward&)> rewarded([call](const AdInfo& info, const AdReward&) {
    if (call->displayFailure.isNone()) call->userResult = Functional::Option<>::Some(std::make_pair(true, info));
  });
  Support::Delegate<void(const AdInfo&)> closed([call](const AdInfo& info) {
    if (!call->answered()) call->userResult = Functional::Option<>::Some(std::make_pair(false, info));
  });
  ad->displayed().Add(displayed);
  ad->displayFailed().Add(displayFailed);
  ad->rewarded().Add(rewarded);
  ad->closed().Add(closed);
  self->ReportPreShow();
  co_await Engine::Async::Delay(0.1f);
  ad->Show();
  Engine::Task<void> answered = Engine::Async::WaitUntil([call] { return call->answered(); });
  co_await answered;
  if (call->displayFailure.isNone()) co_await Engine::Async::Delay(1);  // a reward after the close still counts
  ad->displayed().Remove(displayed);
  ad->displayFailed().Remove(displayFailed);
  ad->rewarded().Remove(rewarded);
  ad->closed().Remove(closed);
  if (call->displayFailure.isSome())
    co_return std::make_shared<const RewardedAd::Error>(call->displayFailure.unsafeGet());
  const auto& [userRewarded, info] = call->userResult.unsafeGet();
  self->Report(userRewarded ? AdEvent::WatchSuccess : AdEvent::WatchCanceled, Exts::ToParams(info));
  co_return std::make_shared<const RewardedAd::Shown>(userRewarded);
}

}  // namespace Quillon::Services::Ads
