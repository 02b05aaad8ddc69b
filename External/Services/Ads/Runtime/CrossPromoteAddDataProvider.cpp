/*
 * Picks a random cross-promotion card from a catalogue, favouring entries with higher stored
 * weights. AddsInfo reads the catalogue and the weights once and caches a list in which an entry
 * appears as often as its weight says. GetAddData then draws evenly from that list and loads the
 * sprites of the drawn entry. UpdateAdsWeight stores the weights text that ReadWeights parses.
 */
#include "External/Services/Ads/Runtime/CrossPromoteAddDataProvider.hpp"

#include <exception>

#include "External/Services/Ads/Runtime/CrossPromoAdWeights.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteAddsInfo.hpp"
#include "External/Services/Bindings/Runtime/TextResource.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/random/Random.hpp"
#include "engine/scenes/Resources.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

constexpr std::string_view kPrefix = "CrossPromoteAddDataProvider: ";

// Unreadable and empty catalogues both end as an empty list, each with its own error line, so
// callers need to handle only emptiness.
std::vector<CrossPromoteAddInfo> ReadCatalogue() {
  std::vector<CrossPromoteAddInfo> adds;
  try {
    adds = Engine::JsonUtility::FromJson<CrossPromoteAddsInfo>(
               Bindings::LoadTextResource(CrossPromoteAddDataProvider::ADDS_RESOURCE))
               .Adds;
  } catch (const std::exception&) {
    Log::Error(Support::Format("{0}the catalogue \"{1}\" could not be read: {2}", kPrefix,
                               CrossPromoteAddDataProvider::ADDS_RESOURCE, Support::ExceptionRef::Current()));
    return {};
  }
  if (adds.empty())
    Log::Error(Support::Format("{0}the catalogue \"{1}\" has no entries.", kPrefix,
                               CrossPromoteAddDataProvider::ADDS_RESOURCE));
  return adds;
}

// The weights stored under WEIGHTS_KEY; none for an empty text, and for an unreadable one (logged).
std::optional<std::vector<CrossPromoAdWeight>> ReadWeights() {
  const std::string text = Engine::Preferences::GetString(CrossPromoteAddDataProvider::WEIGHTS_KEY);
  if (text.empty()) return std::nullopt;
  try {
    return Engine::JsonUtility::FromJson<CrossPromoAdWeights>(text).Weights;
  } catch (const std::exception&) {
    Log::Error(Support::Format("{0}the stored weights could not be read, the catalogue stays unweighted: {1}", kPrefix,
                               Support::ExceptionRef::Current()));
    return std::nullopt;
  }
}

// How many times the entry goes into the expanded list.
int32_t CopiesOf(const CrossPromoteAddInfo& entry, const std::vector<CrossPromoAdWeight>& weights) {
  // The first weight with a matching name wins, and later duplicates are ignored. An entry without
  // a weight counts once.
  for (const CrossPromoAdWeight& weight : weights) {
    if (weight.Name != entry.Name) continue;
    // The cap bounds the length of the expanded list, since each unit of weight is a full copy of
    // the entry.
    if (weight.Weight > CrossPromoteAddDataProvider::MAX_WEIGHT) {
      Log::Warning(Support::Format("{0}the weight {1} of \"{2}\" counts as {3}.", kPrefix, weight.Weight, entry.Name,
                                   CrossPromoteAddDataProvider::MAX_WEIGHT));
      return CrossPromoteAddDataProvider::MAX_WEIGHT;
    }
    // Zero and negative weights also give 1, so a weight can make an entry more frequent but
    // cannot remove it.
    return weight.Weight >= 2 ? weight.Weight : 1;
  }
  return 1;
}

// With entries A and B and weights A=3, B=0, the list is A, A, A, B, so an even draw picks A three
// times in four. Weights that name no catalogue entry have no effect.
std::vector<CrossPromoteAddInfo> Expanded(const std::vector<CrossPromoteAddInfo>& adds,
                                          const std::vector<CrossPromoAdWeight>& weights) {
  std::vector<CrossPromoteAddInfo> expanded;
  for (const CrossPromoteAddInfo& entry : adds)
    for (int32_t copies = CopiesOf(entry, weights); copies > 0; --copies) expanded.push_back(entry);
  return expanded;
}

Engine::Handle<Engine::Sprite> LoadSprite(const std::string& path) {
  return Engine::Handle<Engine::Sprite>(Engine::Resources::Load<Engine::Sprite>(path));
}

}  // namespace

const std::vector<CrossPromoteAddInfo>& CrossPromoteAddDataProvider::AddsInfo() {
  // An empty result is cached too, so a failed read is neither repeated nor logged again on later
  // calls.
  if (!m_AddsInfo) {
    std::vector<CrossPromoteAddInfo> adds = ReadCatalogue();
    std::optional<std::vector<CrossPromoAdWeight>> weights = ReadWeights();
    m_AddsInfo = weights ? Expanded(adds, *weights) : std::move(adds);
  }
  return *m_AddsInfo;
}

Functional::Option<CrossPromoteAddData> CrossPromoteAddDataProvider::GetAddData() {
  const std::vector<CrossPromoteAddInfo>& adds = AddsInfo();
  if (adds.empty()) return Functional::None::_;
  // The list size is passed as the upper bound, so this relies on Range excluding it. The empty
  // case has already returned, which leaves at least index 0.
  const CrossPromoteAddInfo& entry =
      adds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(adds.size())))];
  // Sprites are loaded only for the drawn entry, not for the whole catalogue.
  return Functional::Option<>::Some(
      CrossPromoteAddData{entry.Name, LoadSprite(entry.Image), LoadSprite(entry.Icon), entry.Title, entry.Url});
}

void CrossPromoteAddDataProvider::UpdateAdsWeight(std::string_view weight) {
  // An empty text leaves the stored weights as they are.
  if (weight.empty()) return;
  // Stored without parsing, so a malformed text shows up only when ReadWeights runs. A list that
  // is already cached keeps the weights it was built with.
  Engine::Preferences::SetString(WEIGHTS_KEY, weight);
  Engine::Preferences::Save();
}

}  // namespace Quillon::Services::Ads
