#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"
#include "support/Event.hpp"

namespace Engine::Ports {

enum class AdFormat : int32_t { Interstitial = 0, Rewarded = 1 };

// What the mediation says about one ad.
struct AdInfo {
  std::string auctionId;
  std::string adUnitId;
  std::string adFormat;  // "interstitial", "rewarded"
  std::string abGroup;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;  // none when the network does not tell
  std::string precision;
  std::string encryptedCpm;

  bool operator==(const AdInfo&) const = default;
};

struct AdError {
  int32_t code = 0;
  std::string message;

  bool operator==(const AdError&) const = default;
  // "code 509: No fill"
  std::string ToString() const;
};

struct AdReward {
  std::string name;
  int32_t amount = 0;

  bool operator==(const AdReward&) const = default;
};

// The revenue data of one impression.
struct ImpressionData {
  std::string auctionId;
  std::string adUnitId;  // the mediation's ad-unit name
  std::string adFormat;
  std::string adNetwork;
  std::string instanceName;
  std::optional<double> revenue;

  bool operator==(const ImpressionData&) const = default;
  std::string ToString() const;
};

// One ad of one format for one ad unit. Its events arrive through the main-thread queue, at frame
// begins, never inside Load or Show.
class IAdObject {
 public:
  virtual ~IAdObject() = default;
  virtual const std::string& adUnitId() const = 0;
  virtual AdFormat format() const = 0;
  // Answered by loaded or loadFailed.
  virtual void Load() = 0;
  // Answered by displayed (then closed, and rewarded for the rewarded format) or displayFailed.
  virtual void Show(std::optional<std::string> placement = std::nullopt) = 0;
  virtual bool IsAdReady() const = 0;

  virtual Support::Event<const AdInfo&>& loaded() = 0;
  virtual Support::Event<const AdError&>& loadFailed() = 0;
  virtual Support::Event<const AdInfo&>& displayed() = 0;
  virtual Support::Event<const AdInfo&, const AdError&>& displayFailed() = 0;
  virtual Support::Event<const AdInfo&>& closed() = 0;
  virtual Support::Event<const AdInfo&, const AdReward&>& rewarded() = 0;
};

// The ad mediation SDK: metadata and privacy flags, the start with the app key (never shown in the
// clear), impression data, and ad objects per format and unit. Events arrive through the
// main-thread queue.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;
  virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
  virtual void SetCcpa(bool doNotSell) = 0;
  virtual void SetCoppa(bool childDirected) = 0;
  // Consent per mediated network, by network name.
  virtual void SetNetworkConsents(std::map<std::string, bool> consents) = 0;
  virtual void SetConsent(bool consent) = 0;
  // Answered by initSucceeded or initFailed.
  virtual void Init(std::string_view appKey) = 0;
  // An ad object for the unit, with an optional bid floor in dollars.
  virtual std::shared_ptr<IAdObject> CreateAd(AdFormat format, std::string adUnitId,
                                              std::optional<double> bidFloor = std::nullopt) = 0;

  virtual Support::Event<>& initSucceeded() = 0;
  virtual Support::Event<const AdError&>& initFailed() = 0;
  virtual Support::Event<const ImpressionData&>& impressionData() = 0;
};

}  // namespace Engine::Ports

template <>
struct Support::EnumTraits<Engine::Ports::AdFormat> {
  using F = Engine::Ports::AdFormat;
  static constexpr std::string_view fullName = "Engine.Ports.AdFormat";
  static constexpr std::array<std::pair<F, std::string_view>, 2> members{
      {{F::Interstitial, "Interstitial"}, {F::Rewarded, "Rewarded"}}};
};
