/*
 * Holds what both ad unit kinds share: making the SDK ad object, turning its load events into an
 * awaited bool, and reporting ad events. The constructor checks the reporter and creates the
 * object with the bid floor. Load hands over to LoadOnce, which subscribes, starts the load and
 * waits for either answer. A successful load leaves its information in lastLoadedAdInfo_, which
 * ReportPreShow sends later.
 */
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Unit.hpp"

#include <utility>

#include "External/Services/Ads/Runtime/Exts.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigKeyOptional.hpp"
#include "engine/async/Waits.hpp"
#include "engine/ports/Ports.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Engine::Ports::AdError;
using Engine::Ports::AdInfo;

std::optional<double> BidFloor(std::string_view key) {
  // The remote value is in cents and the result in dollars: 250 gives 2.5. The division is done in
  // float and then widened, so 10 cents become the float nearest to 0.1, about 0.1000000015.
  Functional::Option<int64_t> cents =
      Bindings::RemoteConfig::instance()->long_()->GetUnreliableOpt(Bindings::RemoteConfigKeyOptional(std::string(key)));
  if (cents.isNone()) return std::nullopt;
  return static_cast<double>(static_cast<float>(cents.unsafeGet()) / 100);
}

// Called from the member initialiser, so a null reporter throws before any SDK ad object is
// created.
std::shared_ptr<AdEventsReporter> Checked(std::shared_ptr<AdEventsReporter> reporter) {
  if (!reporter) throw Support::ArgumentNullException("reporter");
  return reporter;
}

}  // namespace

template <class Ad>
LevelPlayAN::Unit<Ad>::Unit(Engine::Ports::AdFormat format, std::string adUnitId,
                            std::shared_ptr<AdEventsReporter> reporter)
    : reporter(Checked(std::move(reporter))), adUnitId_(std::move(adUnitId)) {
  // Uses the member adUnitId_ because the parameter of nearly the same name has already been moved
  // from.
  ad_ = Engine::Ports::adMediation().CreateAd(format, adUnitId_, BidFloor(ADS_ECPM_FLOOR_CENTS));
}

template <class Ad>
Engine::Task<bool> LevelPlayAN::Unit<Ad>::Load() {
  // The coroutine gets the ad object strongly and the unit weakly: a pending load keeps the SDK
  // object alive but not the unit.
  return LoadOnce(ad_, this->weak_from_this());
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so such calls are
// awaited through a named task.
template <class Ad>
Engine::Task<bool> LevelPlayAN::Unit<Ad>::LoadOnce(std::shared_ptr<Engine::Ports::IAdObject> ad,
                                                   std::weak_ptr<Unit> weak) {
  // Shared by both handlers and the wait. None means no answer yet, which a plain bool could not
  // tell from a failed load.
  auto loadResult = std::make_shared<Functional::Option<bool>>();
  Support::Delegate<void(const AdInfo&)> loaded([weak, loadResult](const AdInfo& info) {
    if (auto unit = weak.lock()) {
      unit->Report(AdEvent::CanShow, Exts::ToParams(info));
      unit->lastLoadedAdInfo_ = Functional::Option<>::Some(info);
    }
    *loadResult = Functional::Option<>::Some(true);
  });
  Support::Delegate<void(const AdError&)> loadFailed([weak, loadResult](const AdError& error) {
    if (auto unit = weak.lock()) unit->OnLoadFailed(error);
    *loadResult = Functional::Option<>::Some(false);
  });
  // Both handlers are attached before Load, so an answer raised during that call is not missed.
  ad->loaded().Add(loaded);
  ad->loadFailed().Add(loadFailed);
  ad->Load();
  Engine::Task<void> answered = Engine::Async::WaitUntil([loadResult] { return loadResult->isSome(); });
  co_await answered;
  // Without the removal, the next load's events would also run these old handlers and report
  // again.
  ad->loaded().Remove(loaded);
  ad->loadFailed().Remove(loadFailed);
  co_return loadResult->unsafeGet();
}

template <class Ad>
void LevelPlayAN::Unit<Ad>::Report(AdEvent adEvent, const Bindings::Analytics::Parameters& parameters) const {
  reporter->Report(adEvent, NETWORK_TYPE, *this, parameters);
}

template <class Ad>
void LevelPlayAN::Unit<Ad>::ReportPreShow() const {
  Report(AdEvent::PreShow, lastLoadedAdInfo_.isSome() ? Exts::ToParams(lastLoadedAdInfo_.unsafeGet())
                                                      : Bindings::Analytics::Parameters{});
}

template <class Ad>
Support::Delegate<void(const AdInfo&)> LevelPlayAN::Unit<Ad>::Reporting(AdEvent adEvent) {
  return [weak = this->weak_from_this(), adEvent](const AdInfo& info) {
    if (auto unit = weak.lock()) unit->Report(adEvent, Exts::ToParams(info));
  };
}

template <class Ad>
std::string LevelPlayAN::Unit<Ad>::DisplayFailedText(const AdError& error) {
  return Support::Format("OnAdDisplayFailedEvent:[errorCode={0}, ErrorMessage={1}]", error.code, error.message);
}

// The template bodies are visible only here, so another Ad type needs its own line here and a
// matching extern declaration in the header.
template class LevelPlayAN::Unit<IInterstitialAd>;
template class LevelPlayAN::Unit<IRewardedAd>;

}  // namespace Quillon::Services::Ads
