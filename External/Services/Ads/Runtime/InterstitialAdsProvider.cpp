/*
 * Answers requests for an interstitial by testing four caps, then the manager's readiness, and
 * counts the shows that follow. Level and rewarded registrations only change fields that the next
 * request reads. A permitted request hands out a CanShow whose call runs ShowCounted, and
 * CountShow then updates what the caps read, so a show is counted when it ends, not when
 * permission is given.
 */
#include "External/Services/Ads/Runtime/InterstitialAdsProvider.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/Time.hpp"
#include "engine/json/Json.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Ads {

namespace {

using Bindings::RemoteConfigKey;
using Bindings::RemoteConfigKeyOptional;
using Functional::None;
using Functional::Option;

int64_t Long(std::string_view key) {
  return Bindings::RemoteConfig::instance()->long_()->GetUnreliable(RemoteConfigKey(std::string(key)));
}

Option<int64_t> LongOpt(std::string_view key) {
  return Bindings::RemoteConfig::instance()->long_()->GetUnreliableOpt(RemoteConfigKeyOptional(std::string(key)));
}

// The low 32 bits, as the legacy key was always read.
int32_t CutTo32Bits(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// Minutes as seconds, wrapping as 64-bit integers do instead of overflowing.
int64_t MinutesToSeconds(int64_t minutes) {
  return static_cast<int64_t>(static_cast<uint64_t>(minutes) * uint64_t{60});
}

}  // namespace

// The gap also delays a session's first interstitial: made at 20 with a gap of 60, none is allowed
// before 80.
InterstitialAdsProvider::InterstitialAdsProvider(std::weak_ptr<IManager> adsManager)
    : interstitialsShownTotal(Utils::PrefVal::UInt(std::string(INTERSTITIALS_SHOWN_KEY), 0)),
      adsManager(std::move(adsManager)),
      lastAdShownTime(Engine::Time::time()) {}

void InterstitialAdsProvider::RegisterLevelChange() { ++levelsChangedCurrentSession; }

void InterstitialAdsProvider::RegisterRewardedAdShown() { rewardedWasShownSinceLastInterstitial = true; }

std::shared_ptr<const IInterstitialResult> InterstitialAdsProvider::TryGetInterstitial() {
  if (Option<Reason> cap = CapThatHolds()) return std::make_shared<const InterstitialShouldNotBeShown>(cap.unsafeGet());
  std::shared_ptr<IManager> manager = adsManager.lock();
  if (!manager || !manager->IsInterstitialAvailable()) return std::make_shared<const HasNoInterstitial>();
  // The lambda owns both pointers and ShowCounted takes copies, so a running show can outlive the
  // CanShow that started it.
  return std::make_shared<const CanShow>([self = shared_from_this(), manager] { return ShowCounted(self, manager); });
}

Option<InterstitialAdsProvider::Reason> InterstitialAdsProvider::CapThatHolds() {
  // Compared as signed 64-bit values, so a negative limit never holds; with a limit of 3 the cap
  // holds at 2 changes and lifts at 3. Shows do not reset the count.
  if (static_cast<int64_t>(levelsChangedCurrentSession) < Long(LEVELS_CHANGED_BEFORE_SHOW))
    return Option<>::Some(Reason::NotEnoughLevelsChanged);
  if (AdShownInPastSeconds()) return Option<>::Some(Reason::AdShownInPastSeconds);
  Option<int64_t> maxPerSession = LongOpt(INTERSTITIAL_MAX_PER_SESSION);
  // An absent or negative limit means no session cap, while 0 blocks every show.
  if (maxPerSession.isSome() && maxPerSession.unsafeGet() >= 0 &&
      static_cast<int64_t>(totalInterstitialAdShowsThisSession) >= maxPerSession.unsafeGet())
    return Option<>::Some(Reason::TooManyAdsShownThisSession);
  // Checked last: it may start a new period, so a request stopped by an earlier cap leaves the
  // period as it was.
  if (TooManyAdsShownInPeriod()) return Option<>::Some(Reason::TooManyAdsShownInPeriod);
  return None::_;
}

bool InterstitialAdsProvider::AdShownInPastSeconds() const {
  const float added =
      rewardedWasShownSinceLastInterstitial ? static_cast<float>(LongOpt(REWARDED_ADDED_TIME).GetOrElse(0)) : 0.f;
  const float now = Engine::Time::time();
  Option<std::string> gapsText = Bindings::RemoteConfig::instance()->string_()->GetUnreliableOpt(
      RemoteConfigKeyOptional(std::string(INTERSTITIAL_GAPS)));
  if (gapsText.isSome()) {
    if (Option<std::vector<int32_t>> gaps = ReadGaps(gapsText.unsafeGet())) {
      const std::vector<int32_t>& seconds = gaps.unsafeGet();
      // The stored total picks the gap and the last one repeats: gaps 60, 120, 300 give 60 at
      // total 0, 120 at 1 and 300 from 2 on. ReadGaps refuses an empty list, so size minus one
      // cannot wrap.
      const size_t index = std::min<uint64_t>(interstitialsShownTotal->Get(), seconds.size() - 1);
      const float gapEnd = lastAdShownTime + static_cast<float>(seconds[index]);
      // Last show at 100, gap 60 and 30 added after a rewarded ad: the cap holds until 190, where
      // the strict comparison lets go.
      return now < gapEnd + added;
    }
    Log::Error("Could not deserialize INTERSTITIAL_GAPS with value " + gapsText.unsafeGet());
  }
  const float gapEnd = lastAdShownTime + static_cast<float>(CutTo32Bits(Long(SECONDS_BETWEEN_ADS_LEGACY)));
  return now < gapEnd + added;
}

bool InterstitialAdsProvider::TooManyAdsShownInPeriod() {
  const int64_t count = Long(CAP_PER_PERIOD_COUNT_LEGACY);
  const int64_t minutes = Long(CAP_PER_PERIOD_DURATION_MINUTES_LEGACY);
  const float now = Engine::Time::time();
  // A period starts at the request that finds the old one over, not at its nominal end: start 0
  // with 10 minutes, asked at 650, gives a new start of 650.
  if (capDurationStartTime + static_cast<float>(MinutesToSeconds(minutes)) < now) {
    capDurationStartTime = now;
    capAdShows = 0;
  }
  // With a count of 2 the cap holds once 2 shows are counted; 0 or less holds always.
  return count <= static_cast<int64_t>(capAdShows);
}

void InterstitialAdsProvider::CountShow() {
  lastAdShownTime = Engine::Time::time();
  ++totalInterstitialAdShowsThisSession;
  ++capAdShows;
  interstitialsShownTotal->Set(interstitialsShownTotal->Get() + 1);
  // Cleared only here, so the added time after a rewarded ad lasts until the next counted show.
  rewardedWasShownSinceLastInterstitial = false;
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so the show is awaited
// through a named task.
Engine::Task<bool> InterstitialAdsProvider::ShowCounted(std::shared_ptr<InterstitialAdsProvider> self,
                                                        std::shared_ptr<IManager> manager) {
  Engine::Task<InterstitialAdShowResult> show = manager->TryShowInterstitial();
  const InterstitialAdShowResult result = co_await show;
  switch (result) {
    case InterstitialAdShowResult::NoAd:
    case InterstitialAdShowResult::NotInitialized: co_return false;
    case InterstitialAdShowResult::Shown:
    case InterstitialAdShowResult::Error: self->CountShow(); co_return true;
  }
  throw Support::ExhaustiveMatchException(Support::Text(result));
}

Functional::Option<std::vector<int32_t>> InterstitialAdsProvider::ReadGaps(std::string_view text) {
  std::vector<int32_t> gaps;
  try {
    gaps = Engine::Json::ParseAs<std::vector<int32_t>>(text, Engine::Json::ReadMode::Strict);
  } catch (const std::exception&) {
    return None::_;
  }
  if (gaps.empty()) return None::_;
  return Option<>::Some(std::move(gaps));
}

}  // namespace Quillon::Services::Ads
