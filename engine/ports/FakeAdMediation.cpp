/*
 * Records ad calls and answers them from a script, falling back to the local implementation where
 * nothing is scripted. A scriptable call takes its result first, logs whether one was found, then
 * defers to the base class or schedules the outcome. Ad objects use their mediation's script and
 * log through a reference, so the mediation must outlive calls on them.
 */
#include "engine/ports/FakeAdMediation.hpp"

#include "engine/ports/PortScheduler.hpp"
#include "engine/ports/Secret.hpp"
#include "support/EnumTraits.hpp"
#include "support/NumberText.hpp"

namespace Engine::Ports {

namespace {

const char* Flag(bool value) { return value ? "true" : "false"; }

// Maps a scripted result to the optional error that the finish functions take, where none means
// success. The code is dereferenced only after fails() has confirmed a failure.
std::optional<AdError> ErrorOf(const ScriptedResult& result) {
  if (!result.fails()) return std::nullopt;
  return AdError{*result.errorCode, result.message};
}

}  // namespace

// ---- FakeAdObject

FakeAdObject::FakeAdObject(FakeAdMediation& mediation, AdFormat format, std::string adUnitId,
                           std::optional<double> bidFloor)
    : LocalAdObject(mediation, format, std::move(adUnitId), bidFloor), fake_(mediation) {}

void FakeAdObject::Load() {
  // Take comes before Record because the log entry states whether an answer was found. The key
  // holds the unit, so "Load:unit-1" answers that unit alone.
  auto result = fake_.script().Take("Load:" + adUnitId());
  fake_.log().Record("Load", adUnitId(), !result);
  if (!result) return LocalAdObject::Load();
  std::optional<AdError> error = ErrorOf(*result);
  // The cast relies on Later passing back this same ad, which is a FakeAdObject.
  Later(result->afterFrames, [error](LocalAdObject& ad) { static_cast<FakeAdObject&>(ad).FinishLoad(error); });
}

void FakeAdObject::Show(std::optional<std::string> placement) {
  auto result = fake_.script().Take("Show:" + adUnitId());
  // Logs "unit-1, home" with a placement and "unit-1" without; this has to happen before the
  // placement is moved below.
  fake_.log().Record("Show", adUnitId() + (placement ? ", " + *placement : std::string()), !result);
  if (!result) return LocalAdObject::Show(std::move(placement));
  // A failing show reports its error alone; the return keeps the start and finish steps from being
  // queued too.
  if (std::optional<AdError> error = ErrorOf(*result)) {
    Later(result->afterFrames, [error](LocalAdObject& ad) { static_cast<FakeAdObject&>(ad).FailShow(*error); });
    return;
  }
  // A negative delay queues neither step. Without this return, -1 would still give the finishing
  // step a delay of -1 + 1 = 0.
  if (result->afterFrames < 0) return;
  Later(result->afterFrames, [](LocalAdObject& ad) { static_cast<FakeAdObject&>(ad).StartShowing(); });
  // With afterFrames 3 the ad starts after 3 frames and finishes after 4.
  Later(result->afterFrames + 1, [](LocalAdObject& ad) { static_cast<FakeAdObject&>(ad).FinishShow(); });
}

void FakeAdObject::FireLoaded() {
  Later(1, [](LocalAdObject& ad) { static_cast<FakeAdObject&>(ad).FinishLoad(std::nullopt); });
}

void FakeAdObject::FireLoadFailed(AdError error) {
  Later(1, [error](LocalAdObject& ad) { static_cast<FakeAdObject&>(ad).FinishLoad(error); });
}

// Invokes the event directly, without StartShowing, unlike a scripted show. Closed and rewarded
// work the same way, while the load and failure events go through FinishLoad and FailShow.
void FakeAdObject::FireDisplayed() {
  Later(1, [](LocalAdObject& ad) { ad.displayed().Invoke(ad.info()); });
}

void FakeAdObject::FireDisplayFailed(AdError error) {
  Later(1, [error](LocalAdObject& ad) { static_cast<FakeAdObject&>(ad).FailShow(error); });
}

void FakeAdObject::FireClosed() {
  Later(1, [](LocalAdObject& ad) { ad.closed().Invoke(ad.info()); });
}

void FakeAdObject::FireRewarded(AdReward reward) {
  Later(1, [reward](LocalAdObject& ad) { ad.rewarded().Invoke(ad.info(), reward); });
}

// ---- FakeAdMediation

void FakeAdMediation::SetMetaData(std::string_view key, std::string_view value) {
  log_.Record("SetMetaData", std::string(key) + ", " + std::string(value));
  LocalAdMediation::SetMetaData(key, value);
}

void FakeAdMediation::SetCcpa(bool doNotSell) {
  log_.Record("SetCcpa", Flag(doNotSell));
  LocalAdMediation::SetCcpa(doNotSell);
}

void FakeAdMediation::SetCoppa(bool childDirected) {
  log_.Record("SetCoppa", Flag(childDirected));
  LocalAdMediation::SetCoppa(childDirected);
}

void FakeAdMediation::SetNetworkConsents(std::map<std::string, bool> consents) {
  std::string arguments;
  // The map iterates in key order, so the logged text does not depend on insertion order: b=false
  // added before a=true still logs "a=true, b=false".
  for (const auto& [network, consent] : consents)
    arguments += (arguments.empty() ? "" : ", ") + network + "=" + Flag(consent);
  log_.Record("SetNetworkConsents", std::move(arguments));
  LocalAdMediation::SetNetworkConsents(std::move(consents));
}

void FakeAdMediation::SetConsent(bool consent) {
  log_.Record("SetConsent", Flag(consent));
  LocalAdMediation::SetConsent(consent);
}

void FakeAdMediation::Init(std::string_view appKey) {
  auto result = script_.Take("Init");
  log_.Record("Init", Masked(appKey), !result);
  if (!result) return LocalAdMediation::Init(appKey);
  // The error is computed now and captured by value, since the scripted result is gone once Init
  // returns.
  PortScheduler::current().AfterFrames(result->afterFrames, [this, error = ErrorOf(*result)] { FinishInit(error); });
}

// Queues FinishInit whether or not Init was called.
void FakeAdMediation::FireInitSucceeded() {
  PortScheduler::current().AfterFrames(1, [this] { FinishInit(std::nullopt); });
}

void FakeAdMediation::FireInitFailed(AdError error) {
  PortScheduler::current().AfterFrames(1, [this, error] { FinishInit(error); });
}

void FakeAdMediation::FireImpression(ImpressionData data) {
  PortScheduler::current().AfterFrames(1, [this, data] { impressionData().Invoke(data); });
}

std::shared_ptr<LocalAdObject> FakeAdMediation::MakeAd(AdFormat format, std::string adUnitId,
                                                       std::optional<double> bidFloor) {
  // The text is built before adUnitId is moved into the new ad.
  log_.Record("CreateAd", std::string(Support::EnumName(format)) + ", " + adUnitId +
                              (bidFloor ? ", floor " + Support::ShortestText(*bidFloor) : std::string()));
  auto ad = std::make_shared<FakeAdObject>(*this, format, std::move(adUnitId), bidFloor);
  // Held weakly, so this list does not keep an ad alive once its owners let go.
  ads_.push_back(ad);
  return ad;
}

std::shared_ptr<FakeAdObject> FakeAdMediation::ad(std::string_view adUnitId) const {
  // Walking backwards lets the newest ad win when a unit was made more than once; lock gives null
  // for a destroyed one.
  for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
    if (auto ad = it->lock(); ad && ad->adUnitId() == adUnitId) return ad;
  return nullptr;
}

}  // namespace Engine::Ports
