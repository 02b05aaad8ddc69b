#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/IAdMediation.hpp"

namespace Engine::Ports {

class LocalAdMediation;

// A house test ad. A load succeeds 0.5 s of real time after Load, unless its unit is listed to fail,
// which reports load-failed with the listed error. A show of a loaded ad reports displayed and an
// impression without revenue at the next frame, then (rewarded format) the reward and, 2 s of real
// time after the show, closed; the ad must be loaded again. A show without a loaded ad reports
// display-failed.
class LocalAdObject : public IAdObject, public std::enable_shared_from_this<LocalAdObject> {
 public:
  static constexpr double kLoadSeconds = 0.5;
  static constexpr double kShowSeconds = 2.0;
  static constexpr int32_t kNotReadyCode = 1;

  LocalAdObject(LocalAdMediation& mediation, AdFormat format, std::string adUnitId, std::optional<double> bidFloor);

  const std::string& adUnitId() const override { return adUnitId_; }
  AdFormat format() const override { return format_; }
  void Load() override;
  void Show(std::optional<std::string> placement = std::nullopt) override;
  bool IsAdReady() const override { return ready_; }
  std::optional<double> bidFloor() const { return bidFloor_; }

  Support::Event<const AdInfo&>& loaded() override { return loaded_; }
  Support::Event<const AdError&>& loadFailed() override { return loadFailed_; }
  Support::Event<const AdInfo&>& displayed() override { return displayed_; }
  Support::Event<const AdInfo&, const AdError&>& displayFailed() override { return displayFailed_; }
  Support::Event<const AdInfo&>& closed() override { return closed_; }
  Support::Event<const AdInfo&, const AdReward&>& rewarded() override { return rewarded_; }

  // The info of the ad this object holds or last held.
  const AdInfo& info() const { return info_; }

 protected:
  LocalAdMediation& mediation() { return mediation_; }
  // The ends of a load and of a show; each runs at a frame begin.
  void FinishLoad(const std::optional<AdError>& error);
  void StartShowing();
  void FailShow(const AdError& error);
  void FinishShow();
  void FailNotReady();
  // Runs fn at the frame `frames` on, or once `realSeconds` of real time passed, while this lives.
  void Later(int32_t frames, std::function<void(LocalAdObject&)> fn);
  void LaterReal(double realSeconds, std::function<void(LocalAdObject&)> fn);

 private:
  void NewInfo();

  LocalAdMediation& mediation_;
  AdFormat format_;
  std::string adUnitId_;
  std::optional<double> bidFloor_;
  AdInfo info_;
  bool loading_ = false;
  bool ready_ = false;
  Support::Event<const AdInfo&> loaded_;
  Support::Event<const AdError&> loadFailed_;
  Support::Event<const AdInfo&> displayed_;
  Support::Event<const AdInfo&, const AdError&> displayFailed_;
  Support::Event<const AdInfo&> closed_;
  Support::Event<const AdInfo&, const AdReward&> rewarded_;
};

// Ad mediation with house test ads, offline: the start succeeds at the next frame; flags and metadata
// are kept; each step is written to the console (the app key only as its length).
class LocalAdMediation : public IAdMediation {
 public:
  void SetMetaData(std::string_view key, std::string_view value) override;
  void SetCcpa(bool doNotSell) override { ccpa_ = doNotSell; }
  void SetCoppa(bool childDirected) override { coppa_ = childDirected; }
  void SetNetworkConsents(std::map<std::string, bool> consents) override { networkConsents_ = std::move(consents); }
  void SetConsent(bool consent) override { consent_ = consent; }
  void Init(std::string_view appKey) override;
  std::shared_ptr<IAdObject> CreateAd(AdFormat format, std::string adUnitId,
                                      std::optional<double> bidFloor = std::nullopt) override;

  Support::Event<>& initSucceeded() override { return initSucceeded_; }
  Support::Event<const AdError&>& initFailed() override { return initFailed_; }
  Support::Event<const ImpressionData&>& impressionData() override { return impressionData_; }

  // Loads of the unit fail with the error from now on.
  void ListUnitToFail(std::string adUnitId, AdError error) { failingUnits_[std::move(adUnitId)] = std::move(error); }
  std::optional<AdError> failureOf(std::string_view adUnitId) const;

  const std::map<std::string, std::string, std::less<>>& metaData() const { return metaData_; }
  std::optional<bool> ccpa() const { return ccpa_; }
  std::optional<bool> coppa() const { return coppa_; }
  const std::map<std::string, bool>& networkConsents() const { return networkConsents_; }
  std::optional<bool> consent() const { return consent_; }
  bool initialized() const { return initialized_; }
  // A fresh auction id for the next house ad.
  std::string NextAuctionId() { return "house-" + std::to_string(++lastAuction_); }

 protected:
  virtual std::shared_ptr<LocalAdObject> MakeAd(AdFormat format, std::string adUnitId, std::optional<double> bidFloor);
  void FinishInit(const std::optional<AdError>& error);

 private:
  std::map<std::string, std::string, std::less<>> metaData_;
  std::optional<bool> ccpa_, coppa_, consent_;
  std::map<std::string, bool> networkConsents_;
  std::map<std::string, AdError, std::less<>> failingUnits_;
  bool initialized_ = false;
  int32_t lastAuction_ = 0;
  Support::Event<> initSucceeded_;
  Support::Event<const AdError&> initFailed_;
  Support::Event<const ImpressionData&> impressionData_;
};

}  // namespace Engine::Ports
