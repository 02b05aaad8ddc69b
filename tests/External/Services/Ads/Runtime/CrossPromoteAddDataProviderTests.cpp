/*
 * Checks how the provider turns a catalogue text and stored weights into the list it draws cards
 * from. Each test puts a catalogue into the asset store and, where needed, weights into the
 * preferences, and only then asks a new provider for its list. An entry's weight is the number of
 * times it stands in that list, so an even draw over the list becomes a weighted draw over the
 * entries. The remaining tests cover the cap, unreadable input, missing catalogues and the storing
 * of new weights.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/CrossPromoteAddDataProvider.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::CrossPromoteAddDataProvider;

// Entry C names an image for which SetUp registers no sprite, so one card of the three has an icon
// but no image.
constexpr const char* kCatalogue = R"({"Adds": [
  {"Name": "A", "Image": "Cards/A", "Icon": "Icons/A", "Title": "Apple", "Url": "https://a.example"},
  {"Name": "B", "Image": "Cards/B", "Icon": "Icons/B", "Title": "Berry", "Url": "https://b.example"},
  {"Name": "C", "Image": "Cards/Missing", "Icon": "Icons/C", "Title": "Cherry", "Url": "https://c.example"}]})";

class CrossPromoteAddDataProviderTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    registry.Register<CrossPromoteAddDataProvider>("CrossPromoteAddDataProvider");
  }
  void SetUp() override {
    WorldTest::SetUp();
    for (std::string path : {"Cards/A", "Cards/B", "Icons/A", "Icons/B", "Icons/C"})
      Engine::AssetStore::current().AddAsset(
          path, std::make_shared<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 8, 8), Engine::Vector2(0.5f, 0.5f)));
  }
  // Adding under the same name replaces the earlier text, which the test of broken catalogues
  // relies on as it goes from case to case.
  void Catalogue(const std::string& text) {
    Engine::AssetStore::current().AddAsset("CrossPromoAdds",
                                           std::make_shared<Engine::TextAsset>("CrossPromoAdds", text));
  }
  // Makes a new object and a new provider on every call, so no list expanded by an earlier one is
  // carried over.
  CrossPromoteAddDataProvider& Provider() {
    return *Engine::GameObject::Create("CrossPromotion")->AddComponent<CrossPromoteAddDataProvider>();
  }
  // Keeps order and repeats, as the repeats are what shows the weights.
  static std::vector<std::string> Names(const std::vector<Ads::CrossPromoteAddInfo>& adds) {
    std::vector<std::string> names;
    for (const auto& entry : adds) names.push_back(entry.Name);
    return names;
  }
};

// A stands three times because the first of its two weights counts and the later 9 is ignored. B
// keeps one place in spite of its weight 0, and C, which has no weight, gets one too: five places
// in all.
TEST_F(CrossPromoteAddDataProviderTest, StoredWeightsExpandTheCatalogueOnceAndItIsPickedByWeight) {
  Catalogue(kCatalogue);
  Engine::Preferences::SetString("CrossPromoAdWeights", R"({"Weights": [{"Name": "A", "Weight": 3},
      {"Name": "B", "Weight": 0}, {"Name": "A", "Weight": 9}]})");
  CrossPromoteAddDataProvider& provider = Provider();
  EXPECT_EQ(Names(provider.AddsInfo()), (std::vector<std::string>{"A", "A", "A", "B", "C"}));

  // New weights do not reach a list that is already expanded: C stays at one place instead of
  // four.
  provider.UpdateAdsWeight(R"({"Weights": [{"Name": "C", "Weight": 4}]})");
  EXPECT_EQ(Names(provider.AddsInfo()), (std::vector<std::string>{"A", "A", "A", "B", "C"}));

  std::map<std::string, int32_t> picks;
  for (int32_t i = 0; i < 5000; ++i) ++picks[provider.GetAddData().GetOrThrow("a card").Name];
  // A holds 3 of 5 places and B 1 of 5, hence 0.6 and 0.2. Over 5000 draws the standard deviation
  // is below 0.007, so a margin of 0.03 leaves more than four of them for chance.
  EXPECT_NEAR(picks["A"] / 5000.0, 0.6, 0.03);
  EXPECT_NEAR(picks["B"] / 5000.0, 0.2, 0.03);
}

TEST_F(CrossPromoteAddDataProviderTest, WithoutWeightsEveryEntryIsOfferedOnceAndACardCarriesItsSprites) {
  Catalogue(kCatalogue);
  CrossPromoteAddDataProvider& provider = Provider();
  EXPECT_EQ(Names(provider.AddsInfo()), (std::vector<std::string>{"A", "B", "C"}));
  bool sawC = false;
  // With three equal places the chance of missing C in 50 draws is (2/3)^50, about 2 in a billion.
  // A missing image sprite neither removes C from the draw nor empties the card; its Image is just
  // null.
  for (int32_t i = 0; i < 50; ++i) {
    Ads::CrossPromoteAddData card = provider.GetAddData().GetOrThrow("a card");
    EXPECT_TRUE(card.Icon);
    EXPECT_EQ(static_cast<bool>(card.Image), card.Name != "C");
    if (card.Name == "C") {
      sawC = true;
      EXPECT_EQ(card.Title, "Cherry");
      EXPECT_EQ(card.Url, "https://c.example");
    }
  }
  EXPECT_TRUE(sawC);
}

TEST_F(CrossPromoteAddDataProviderTest, AWeightAboveTheCapCountsAsTheCap) {
  Catalogue(kCatalogue);
  Engine::Preferences::SetString("CrossPromoAdWeights", R"({"Weights": [{"Name": "B", "Weight": 2147483647}]})");
  std::vector<std::string> names = Names(Provider().AddsInfo());
  // B is capped at 100 places, and A and C have one each, which makes 102.
  EXPECT_EQ(names.size(), 102u);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning, "the weight 2147483647 of \"B\" counts as 100."));
}

TEST_F(CrossPromoteAddDataProviderTest, UnreadableWeightsLeaveTheCatalogueUnweighted) {
  Catalogue(kCatalogue);
  Engine::Preferences::SetString("CrossPromoAdWeights", "[not json");
  ExpectConsoleError(
      "CrossPromoteAddDataProvider: the stored weights could not be read, the catalogue stays unweighted");
  EXPECT_EQ(Names(Provider().AddsInfo()), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CrossPromoteAddDataProviderTest, AMissingUnreadableOrEmptyCatalogueGivesNoCard) {
  struct Case {
    std::optional<std::string> text;
    std::string error;
  };
  // The case without a text must stay first, because a catalogue added by a later case remains in
  // the store. An empty text counts as a catalogue without entries, unlike the cut-off JSON, which
  // counts as unreadable.
  const std::vector<Case> cases = {{std::nullopt, "the catalogue \"CrossPromoAdds\" could not be read"},
                                   {"{\"Adds\": [", "the catalogue \"CrossPromoAdds\" could not be read"},
                                   {"{\"Adds\": []}", "the catalogue \"CrossPromoAdds\" has no entries."},
                                   {"", "the catalogue \"CrossPromoAdds\" has no entries."}};
  for (const Case& c : cases) {
    if (c.text) Catalogue(*c.text);
    ExpectConsoleError(c.error);
    CrossPromoteAddDataProvider& provider = Provider();
    EXPECT_TRUE(provider.AddsInfo().empty());
    EXPECT_TRUE(provider.GetAddData().isNone());
  }
}

TEST_F(CrossPromoteAddDataProviderTest, UpdatingTheWeightsStoresAndSavesANonEmptyText) {
  CrossPromoteAddDataProvider& provider = Provider();
  // Saves are compared with this starting count, so saves made earlier do not matter. The empty
  // text must leave both the key and the count alone; the second text is stored as it is and saved
  // once.
  const int32_t saves = Engine::Preferences::saveCount();
  provider.UpdateAdsWeight("");
  EXPECT_FALSE(Engine::Preferences::HasKey("CrossPromoAdWeights"));
  EXPECT_EQ(Engine::Preferences::saveCount(), saves);
  provider.UpdateAdsWeight(R"({"Weights": []})");
  EXPECT_EQ(Engine::Preferences::GetString("CrossPromoAdWeights"), R"({"Weights": []})");
  EXPECT_EQ(Engine::Preferences::saveCount(), saves + 1);
}

}  // namespace
