// The start-up of the ad system: the remote wait loop and the builds of managers from configurations.
#include "External/Services/Ads/Runtime/AdsManager.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Ads/Runtime/AdEventsReporter.hpp"
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.hpp"
#include "External/Services/Ads/Runtime/AdsManagerNonOperational.hpp"
#include "External/Services/Ads/Runtime/CrossPromoManager.hpp"
#include "External/Services/Ads/Runtime/Data/Config.hpp"
#include "External/Services/Bindings/Runtime/AdsBinding.hpp"
#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "engine/async/Waits.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Bindings::RemoteConfigKey;
using Data::Config;
using Reporter = std::shared_ptr<Bindings::IAttributionReporter>;
using Networks = Support::Dictionary<AdNetworkType, std::shared_ptr<IAdNetwork>>;

// The pause between two looks at whether the remote values have arrived.
constexpr float kRemotePollSeconds = 1;
// Added to the build time for the interstitial waterfall only: built at 12 s, it is given 17 as
// its last argument, while the rewarded one is given 12.
constexpr float kInterstitialFirstLoadDelay = 5;

bool RemoteValuesFetched() {
  // The value is an option inside an option, and both must be filled. The inner one is read only
  // after the outer one has been checked.
  auto fetched = Bindings::RemoteConfig::instance()->remoteFetched().value();
  return fetched.isSome() && fetched.unsafeGet().isSome();
}

RemoteConfigKey AdsPriorityKey() { return RemoteConfigKey(std::string(AdsManager::ADS_PRIORITY)); }

// The networks the units name, each once, in the order they first appear (push units first).
std::vector<AdNetworkType> NamedNetworks(const Config& config) {
  // A vector keeps the order of first appearance: push units on LevelPlay, CrossPromo and
  // LevelPlay with a pull unit on CrossPromo give LevelPlay, CrossPromo.
  std::vector<AdNetworkType> named;
  for (const auto* units : {&config.pushAds, &config.pullRewardedAds}) {
    // Either list may be absent from the configuration and then adds nothing.
    if (!*units) continue;
    for (const Config::AdUnit& unit : **units)
      if (std::find(named.begin(), named.end(), unit.adNetwork) == named.end()) named.push_back(unit.adNetwork);
  }
  return named;
}

std::string Joined(const std::vector<AdNetworkType>& networks) {
  std::string text;
  for (AdNetworkType network : networks) text += (text.empty() ? "" : ", ") + Support::EnumName(network);
  return text;
}

// Null for the networks this client does not build.
std::shared_ptr<IAdNetwork> CreateNetwork(AdNetworkType type, const Config& config,
                                          const std::shared_ptr<AdEventsReporter>& reporter) {
  switch (type) {
    case AdNetworkType::CrossPromo: return std::make_shared<CrossPromoManager>(reporter);
    case AdNetworkType::LevelPlay: return LevelPlayAN::New(config, reporter);
    // Known networks without an implementation here give null with no log line; their units are
    // logged later, when Entries finds no network for them.
    case AdNetworkType::EngineMediation:
    case AdNetworkType::SuperAwesome:
    case AdNetworkType::Kidoz:
    case AdNetworkType::HuaweiPetal:
    case AdNetworkType::CrazyGames:
    case AdNetworkType::GameDistribution:
    case AdNetworkType::GamePix: return nullptr;
  }
  // Reached only by a number that matches no enumerator.
  AdsManager::Log(Support::Format("Client does not support {0} [{1}].", "AdNetworkType", type), LogT::Error);
  return nullptr;
}

std::shared_ptr<Networks> CreateNetworks(const Config& config, const std::shared_ptr<AdsManager>& previous,
                                         const Reporter& attributionReporter) {
  std::vector<AdNetworkType> toCreate = NamedNetworks(config);
  // A network the previous manager already holds is not made a second time; it is carried over
  // below.
  if (previous) std::erase_if(toCreate, [&](AdNetworkType type) { return previous->adNetworks()->ContainsKey(type); });
  // Only networks made in this build receive this reporter; the ones carried over are not handed
  // it.
  auto reporter = std::make_shared<AdEventsReporter>(attributionReporter);
  AdsManager::Log("Initializing ad networks: " + Joined(toCreate), LogT::Info);
  auto networks = std::make_shared<Networks>();
  // A null network is not added, so a missing key is the one sign of an unusable network that
  // Entries has to handle.
  for (AdNetworkType type : toCreate)
    if (std::shared_ptr<IAdNetwork> network = CreateNetwork(type, config, reporter)) networks->Add(type, network);
  // Networks are never dropped, also when the configuration no longer names them.
  if (previous)
    for (const auto& [type, network] : *previous->adNetworks()) networks->TryAdd(type, network);
  return networks;
}

// The entry of the previous waterfall for the same network and unit, which keeps its loaded ad.
template <class W>
std::shared_ptr<typename W::Instance> Reusable(const std::shared_ptr<W>& previous, const Config::AdUnit& unit) {
  if (!previous) return nullptr;
  // Both the network and the id must match, since two networks may use the same id. A reused entry
  // keeps its unit, its state and the settings it was made with.
  for (const auto& entry : previous->debugAllAds())
    if (entry->adNetwork() == unit.adNetwork && entry->adUnitName() == unit.adUnitId) return entry;
  return nullptr;
}

// One entry per unit in list order: the previous waterfall's entry for it, else a new one from
// create(network, unit), which may refuse the unit with null. Units of networks not in the map are
// logged and left out.
template <class W, class Create>
std::vector<std::shared_ptr<typename W::Instance>> Entries(const std::optional<std::vector<Config::AdUnit>>& units,
                                                           const Networks& networks, const std::shared_ptr<W>& previous,
                                                           Create create) {
  // Can end up shorter than the configured list: three units, one of them on an unknown network,
  // give two entries. Positions in the result are therefore not positions in the configuration.
  std::vector<std::shared_ptr<typename W::Instance>> entries;
  if (!units) return entries;
  for (const Config::AdUnit& unit : *units) {
    // Points at the pointer stored in the map, or is null when the key is missing.
    const std::shared_ptr<IAdNetwork>* network = networks.Lookup(unit.adNetwork);
    if (!network) {
      AdsManager::Log(Support::Format("Could not find ad network: {0}", unit.adNetwork), LogT::Error);
      continue;
    }
    // Looking for an old entry comes before creating one, so a rebuild does not throw away an ad
    // that is already loaded.
    if (auto reused = Reusable(previous, unit)) {
      entries.push_back(reused);
    } else if (auto created = create(*network, unit)) {
      entries.push_back(created);
    }
  }
  return entries;
}

std::shared_ptr<AdsManager::RewardedWaterfall> BuildRewarded(const Config& config, const Networks& networks,
                                                             const std::shared_ptr<AdsManager>& previous) {
  // A configuration without waterfall settings gets the defaults of the struct.
  const Config::WaterfallSettings settings = config.waterfallSettings.value_or(Config::WaterfallSettings{});
  auto entries = Entries(config.pullRewardedAds, networks, previous ? previous->rewardedAdWaterfall() : nullptr,
                         [&](const std::shared_ptr<IAdNetwork>& network, const Config::AdUnit& unit) {
                           // Both ad types are accepted here: an interstitial unit in the rewarded
                           // list is wrapped so that it can be shown as a rewarded ad.
                           switch (unit.adType) {
                             case AdType::Rewarded:
                               return AdInstance<>::CreateRewarded(network, unit.adUnitId, settings);
                             case AdType::Interstitial:
                               return AdInstance<>::CreateInterstitialAsRewarded(network, unit.adUnitId, settings);
                           }
                           throw Support::ExhaustiveMatchException(Support::Text(unit.adType));
                         });
  for (size_t i = 0; i < entries.size(); ++i)
    AdsManager::Log(Support::Format("Ad waterfall rewarded ads. Ad[{0}]: {1}.", i, entries[i]->DebugName()),
                    LogT::Debug);
  // The waterfall is new in every build, even when all its entries come from the previous one.
  return std::make_shared<AdsManager::RewardedWaterfall>(entries, settings, &Engine::Time::unscaledTime,
                                                         &Waterfall<>::HandleRewardedResult, AdType::Rewarded,
                                                         Engine::Time::unscaledTime());
}

std::shared_ptr<AdsManager::InterstitialWaterfall> BuildInterstitial(const Config& config, const Networks& networks,
                                                                     const std::shared_ptr<AdsManager>& previous) {
  const Config::WaterfallSettings settings = config.waterfallSettings.value_or(Config::WaterfallSettings{});
  auto entries =
      Entries(config.pushAds, networks, previous ? previous->interstitialAdWaterfall() : nullptr,
              [&](const std::shared_ptr<IAdNetwork>& network,
                  const Config::AdUnit& unit) -> std::shared_ptr<AdInstance<>::Interstitial> {
                switch (unit.adType) {
                  case AdType::Rewarded:
                    AdsManager::Log(
                        Support::Format("Push rewarded ads are not supported. Ignoring config value for: [{0}, {1}].",
                                        unit.adNetwork, unit.adUnitId),
                        LogT::Error);
                    // Null makes Entries leave this unit out and go on with the next one.
                    return nullptr;
                  case AdType::Interstitial: return AdInstance<>::CreateInterstitial(network, unit.adUnitId, settings);
                }
                throw Support::ExhaustiveMatchException(Support::Text(unit.adType));
              });
  return std::make_shared<AdsManager::InterstitialWaterfall>(
      entries, settings, &Engine::Time::unscaledTime, &Waterfall<>::HandleInterstitialResult, AdType::Interstitial,
      Engine::Time::unscaledTime() + kInterstitialFirstLoadDelay);
}

}  // namespace

// Nested in AdsManager, so it may use that class's private members. RemoteWaitLoop decides which
// configuration applies and when, SetManager swaps the managers, and Build assembles the new one.
class AdsManager::Startup {
 public:
  // g++ 12 destroys the arguments of a call inside a co_await operand twice, so the waits are named.
  static Engine::Task<void> RemoteWaitLoop(Reporter attributionReporter) {
    // Remembers whether a manager from the local configuration is already running. If the remote
    // values are there at the first check, it stays false and only one build takes place.
    bool initializedWithDefaultConfig = false;
    // There is no limit on the wait; the manager built from the local configuration serves until
    // the values arrive.
    while (!RemoteValuesFetched()) {
      if (!initializedWithDefaultConfig) {
        BuildFromLocalConfig(attributionReporter);
        initializedWithDefaultConfig = true;
      }
      // Unscaled time keeps the polling going while the game's time scale is zero.
      Engine::Task<void> poll = Engine::Async::Delay(kRemotePollSeconds, Engine::Async::Clock::Unscaled);
      co_await poll;
    }
    const std::string remoteText = Bindings::RemoteConfig::instance()->string_()->GetUnreliable(AdsPriorityKey());
    if (Functional::Option<Config> config = Config::Parse(remoteText)) {
      // Logged only when the remote values came too late for the first build, so that a local
      // manager is now being replaced.
      if (initializedWithDefaultConfig) Bindings::Analytics::instance()->LogEvent("ADS_Remote_Fetched_After_Timeout");
      SetManager(config.unsafeGet(), attributionReporter);
      co_return;
    }
    Log("Remote ads config could not be parsed.", LogT::Error);
    // With an unreadable remote text, a local manager that is already running stays in place;
    // without one, it is built now so that the game still gets a manager.
    if (!initializedWithDefaultConfig) BuildFromLocalConfig(attributionReporter);
  }

 private:
  static void BuildFromLocalConfig(const Reporter& attributionReporter) {
    Log("Initializing ads manager with local config.", LogT::Info);
    Functional::Option<Config> config =
        Config::Parse(Bindings::RemoteConfig::instance()->string_()->GetLocal(AdsPriorityKey()));
    // Thrown before SetManager is reached, so the current manager is neither disposed nor
    // replaced.
    if (config.isNone()) throw Support::Exception("Local ads config could not be parsed. Should not happen.");
    SetManager(config.unsafeGet(), attributionReporter);
  }

  // The current manager is disposed first; the new one reuses its networks and units.
  static void SetManager(const Config& config, const Reporter& attributionReporter) {
    const bool canWatchAds = CanWatchAds();
    std::shared_ptr<IAdsManager> current = _instance()->value();
    // Build reads the networks and waterfall entries of this manager after the call, so Dispose
    // has to leave them readable.
    if (auto disposable = std::dynamic_pointer_cast<Support::IDisposable>(current)) disposable->Dispose();
    // The cast gives null when there is no manager yet or the current one is the non-operational
    // kind; Build then makes all networks and entries anew.
    std::shared_ptr<IAdsManager> next =
        canWatchAds ? Build(config, attributionReporter, std::dynamic_pointer_cast<AdsManager>(current))
                    : std::shared_ptr<IAdsManager>(AdsManagerNonOperational::instance);
    // The manager is published before the flag, so code that reacts to the flag already finds the
    // new manager.
    _instance()->set_value(next);
    Bindings::AdsBinding::isInitializedAndEnabledRx()->set_value(next->IsInitializedAndEnabled());
  }

  static std::shared_ptr<AdsManager> Build(const Config& config, const Reporter& attributionReporter,
                                           const std::shared_ptr<AdsManager>& previous) {
    // The networks come first because the entries of both waterfalls are looked up in this map and
    // created from it.
    std::shared_ptr<Networks> networks = CreateNetworks(config, previous, attributionReporter);
    auto rewarded = BuildRewarded(config, *networks, previous);
    auto interstitial = BuildInterstitial(config, *networks, previous);
    return New(&Engine::Time::unscaledTime, std::move(rewarded), std::move(interstitial), std::move(networks));
  }
};

void AdsManager::Initialize(std::shared_ptr<Bindings::IAttributionReporter> attributionReporter) {
  AddValidationButtons().Forget();
  // The task is detached, so Initialize does not wait for the remote values. Callers cannot take
  // its return as a sign that the final manager is in place.
  Startup::RemoteWaitLoop(std::move(attributionReporter)).Forget();
}

bool AdsManager::CanWatchAds() {
  // Checked anew each time a manager is set, so the answer can change between the two builds. On a
  // Portuguese system the local build gives the non-operational manager, and a remote value of
  // true later replaces it with a working one.
  if (RemoteValuesFetched())
    return Bindings::RemoteConfig::instance()->bool_()->GetUnreliable(RemoteConfigKey(std::string(CAN_WATCH_ADS)));
  return Engine::Application::systemLanguage() != Engine::SystemLanguage::Portuguese;
}

}  // namespace Quillon::Services::Ads
