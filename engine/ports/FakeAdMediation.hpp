#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalAdMediation.hpp"
#include "engine/ports/ScriptedResult.hpp"

namespace Engine::Ports {

class FakeAdMediation;

// An ad object of the fake mediation. Load and Show answer what is scripted for the unit
// ("Load:<unit>", "Show:<unit>" in the mediation's script), else as a house test ad does. A scripted
// show that succeeds reports displayed (with the impression, and the reward for the rewarded format)
// at its frame and closed one frame later. The ready query is not logged.
class FakeAdObject final : public LocalAdObject {
 public:
  FakeAdObject(FakeAdMediation& mediation, AdFormat format, std::string adUnitId, std::optional<double> bidFloor);

  void Load() override;
  void Show(std::optional<std::string> placement = std::nullopt) override;

  // Events on command, each at the next frame begin.
  void FireLoaded();
  void FireLoadFailed(AdError error);
  void FireDisplayed();
  void FireDisplayFailed(AdError error);
  void FireClosed();
  void FireRewarded(AdReward reward);

 private:
  FakeAdMediation& fake_;
};

// The recording fake of the ad mediation: every call logged with its frame (the app key masked),
// results scripted per call ("Init") or per ad unit, events fired on command; unscripted calls answer
// as the house test ads do.
class FakeAdMediation final : public LocalAdMediation {
 public:
  void SetMetaData(std::string_view key, std::string_view value) override;
  void SetCcpa(bool doNotSell) override;
  void SetCoppa(bool childDirected) override;
  void SetNetworkConsents(std::map<std::string, bool> consents) override;
  void SetConsent(bool consent) override;
  void Init(std::string_view appKey) override;

  void FireInitSucceeded();
  void FireInitFailed(AdError error);
  void FireImpression(ImpressionData data);

  // The newest live ad object made for the unit; null when there is none.
  std::shared_ptr<FakeAdObject> ad(std::string_view adUnitId) const;
  ResultScript& script() { return script_; }
  CallLog& log() { return log_; }

 protected:
  std::shared_ptr<LocalAdObject> MakeAd(AdFormat format, std::string adUnitId, std::optional<double> bidFloor) override;

 private:
  CallLog log_;
  ResultScript script_;
  std::vector<std::weak_ptr<FakeAdObject>> ads_;
};

}  // namespace Engine::Ports
