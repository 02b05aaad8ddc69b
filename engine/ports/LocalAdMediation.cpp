/*
 * Plays the life of house ads on timers: the mediation makes the ads, and each ad schedules its
 * own load and show steps through the port scheduler. A finished load fills the ad's info and
 * makes it ready, and a show uses that readiness up. Ads keep a reference to their mediation for
 * auction ids, listed failures and the impression event, so it must outlive them.
 */
#include "engine/ports/LocalAdMediation.hpp"

#include "engine/console/Console.hpp"
#include "engine/ports/PortScheduler.hpp"
#include "engine/ports/Secret.hpp"

namespace Engine::Ports {

namespace {

constexpr std::string_view kConsoleContext = "HouseAds";

void Say(const std::string& text) { Console::Log(text, kConsoleContext); }

std::string FormatName(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace

// ---- LocalAdObject

LocalAdObject::LocalAdObject(LocalAdMediation& mediation, AdFormat format, std::string adUnitId,
                             std::optional<double> bidFloor)
    : mediation_(mediation), format_(format), adUnitId_(std::move(adUnitId)), bidFloor_(bidFloor) {}

void LocalAdObject::Later(int32_t frames, std::function<void(LocalAdObject&)> fn) {
  // The weak reference lets a pending step lapse once the ad is gone. It needs an ad owned by a
  // shared_ptr, as MakeAd creates; otherwise the lock fails and the step never runs.
  PortScheduler::current().AfterFrames(frames, [self = weak_from_this(), fn = std::move(fn)] {
    if (auto ad = self.lock()) fn(*ad);
  });
}

void LocalAdObject::LaterReal(double realSeconds, std::function<void(LocalAdObject&)> fn) {
  PortScheduler::current().AfterRealSeconds(realSeconds, [self = weak_from_this(), fn = std::move(fn)] {
    if (auto ad = self.lock()) fn(*ad);
  });
}

void LocalAdObject::NewInfo() {
  info_ = AdInfo{};
  info_.auctionId = mediation_.NextAuctionId();
  info_.adUnitId = adUnitId_;
  info_.adFormat = FormatName(format_);
  info_.adNetwork = "house";
  info_.instanceName = "House Test Ad";
  info_.instanceId = "0";
}

void LocalAdObject::Load() {
  // A Load during a pending one is dropped, so both calls get a single answer.
  if (loading_) return;
  loading_ = true;
  // The failure is looked up when the load ends, so a unit listed within the half second still
  // fails.
  LaterReal(kLoadSeconds, [](LocalAdObject& ad) { ad.FinishLoad(ad.mediation_.failureOf(ad.adUnitId_)); });
}

void LocalAdObject::FinishLoad(const std::optional<AdError>& error) {
  loading_ = false;
  if (error) {
    // A failed reload also takes away the readiness left by an earlier load.
    ready_ = false;
    Say(FormatName(format_) + " " + adUnitId_ + " failed to load: " + error->ToString());
    loadFailed_.Invoke(*error);
    return;
  }
  // The info is renewed before the event, so listeners see the new auction id, such as "house-1"
  // for the mediation's first load.
  NewInfo();
  ready_ = true;
  Say(FormatName(format_) + " " + adUnitId_ + " loaded");
  loaded_.Invoke(info_);
}

void LocalAdObject::Show(std::optional<std::string> /*placement*/) {
  if (!ready_) {
    Later(1, &LocalAdObject::FailNotReady);
    return;
  }
  // Cleared at once rather than when showing starts, so a second Show in the same frame ends in
  // FailNotReady.
  ready_ = false;
  Later(1, &LocalAdObject::StartShowing);
  // The two seconds count from this call, not from the displayed event.
  LaterReal(kShowSeconds, &LocalAdObject::FinishShow);
}

void LocalAdObject::FailNotReady() { FailShow({kNotReadyCode, "No ad is loaded."}); }

void LocalAdObject::FailShow(const AdError& error) {
  Say(FormatName(format_) + " " + adUnitId_ + " failed to show: " + error.ToString());
  // Before the first successful load this info is still empty, without even the unit id.
  displayFailed_.Invoke(info_, error);
}

void LocalAdObject::StartShowing() {
  Say(FormatName(format_) + " " + adUnitId_ + " shows");
  displayed_.Invoke(info_);
  mediation_.impressionData().Invoke(
      ImpressionData{info_.auctionId, adUnitId_, info_.adFormat, info_.adNetwork, info_.instanceName, std::nullopt});
  if (format_ == AdFormat::Rewarded) rewarded_.Invoke(info_, AdReward{"reward", 1});
}

void LocalAdObject::FinishShow() {
  Say(FormatName(format_) + " " + adUnitId_ + " closed");
  closed_.Invoke(info_);
}

// ---- LocalAdMediation

void LocalAdMediation::SetMetaData(std::string_view key, std::string_view value) {
  metaData_[std::string(key)] = std::string(value);
}

void LocalAdMediation::Init(std::string_view appKey) {
  Say("init with the app key " + Masked(appKey));
  PortScheduler::current().AfterFrames(1, [this] { FinishInit(std::nullopt); });
}

// Init passes no error; a derived class can pass one, which leaves initialized_ unchanged.
void LocalAdMediation::FinishInit(const std::optional<AdError>& error) {
  if (error) {
    Say("init failed: " + error->ToString());
    initFailed_.Invoke(*error);
    return;
  }
  initialized_ = true;
  Say("init succeeded");
  initSucceeded_.Invoke();
}

std::shared_ptr<IAdObject> LocalAdMediation::CreateAd(AdFormat format, std::string adUnitId,
                                                      std::optional<double> bidFloor) {
  // Goes through the virtual MakeAd, so a derived mediation can supply its own kind of ad.
  return MakeAd(format, std::move(adUnitId), bidFloor);
}

std::shared_ptr<LocalAdObject> LocalAdMediation::MakeAd(AdFormat format, std::string adUnitId,
                                                        std::optional<double> bidFloor) {
  return std::make_shared<LocalAdObject>(*this, format, std::move(adUnitId), bidFloor);
}

std::optional<AdError> LocalAdMediation::failureOf(std::string_view adUnitId) const {
  auto it = failingUnits_.find(adUnitId);
  if (it == failingUnits_.end()) return std::nullopt;
  return it->second;
}

}  // namespace Engine::Ports
