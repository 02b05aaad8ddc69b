/*
 * Checks the registry that decides which GUI elements show. Owners claim and release string keys,
 * and a key is visible while no owner holds it. A claim or release refreshes the active elements
 * at once; these ask for the state of their key, and of their group key if they have one, and show
 * or hide accordingly. The tests also cover refreshes that destroy other elements and elements
 * that outlive the registry.
 */
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "External/Services/Guielements/Runtime/GuiFilterElementBase.hpp"
#include "tests/External/Services/Guielements/Runtime/GuiElementsTestSupport.hpp"

namespace GuiElementsTesting {
namespace {

TEST_F(GuiElementsTest, AKeyShowsOnlyOnceEveryOwnerReleasedItAndOwnersFormASet) {
  GuiImageBasedDock* dock = ImageDock("Dock");
  EXPECT_TRUE(Shows(*dock));
  manager->SetElementStatus("Dock", "A", true);
  manager->SetElementStatus("Dock", "B", true);
  EXPECT_FALSE(Shows(*dock)) << "a claim refreshes the elements at once";
  manager->SetElementStatus("Dock", "A", false);
  EXPECT_FALSE(Shows(*dock)) << "B still hides it";
  manager->SetElementStatus("Dock", "B", false);
  EXPECT_TRUE(Shows(*dock));

  // Owners are kept as a set, so the second claim by "A" adds nothing and one release empties it.
  // With a counter, one claim would be left and the dock would stay hidden.
  manager->SetElementStatus("Dock", "A", true);
  manager->SetElementStatus("Dock", "A", true);
  manager->SetElementStatus("Dock", "A", false);
  EXPECT_TRUE(Shows(*dock)) << "claiming twice and releasing once frees the key";

  // Releasing what was never claimed changes nothing, and neither the release nor the query below
  // makes a set for "Never".
  manager->SetElementStatus("Dock", "Nobody", false);
  manager->SetElementStatus("Never", "A", false);
  EXPECT_TRUE(manager->GetVisualState("Dock"));
  EXPECT_TRUE(manager->GetVisualState("Never")) << "a key never claimed is visible";
  EXPECT_TRUE(manager->m_Permissions.ContainsKey("Dock")) << "a key's set stays once made";
  EXPECT_FALSE(manager->m_Permissions.ContainsKey("Never"));
}

TEST_F(GuiElementsTest, AGroupKeyedElementShowsOnlyWhenBothKeysAreFree) {
  GuiImageBasedDock* grouped = ImageDock("Back", "Dock");
  GuiImageBasedDock* plain = ImageDock("Back");
  struct Case {
    bool backHidden, dockHidden, groupedShows, plainShows;
  };
  // Each row sets both keys with the same two owners, so a false also releases the claim of the
  // row before. In the third row "Back" is free and "Dock" is claimed: the plain dock shows, the
  // grouped one does not.
  for (const Case& c : std::vector<Case>{{false, false, true, true},
                                         {true, false, false, false},
                                         {false, true, false, true},
                                         {true, true, false, false}}) {
    manager->SetElementStatus("Back", "State", c.backHidden);
    manager->SetElementStatus("Dock", "ExitDialog", c.dockHidden);
    EXPECT_EQ(c.groupedShows, Shows(*grouped)) << c.backHidden << c.dockHidden;
    EXPECT_EQ(c.plainShows, Shows(*plain)) << c.backHidden << c.dockHidden;
  }
}

TEST_F(GuiElementsTest, ElementsRefreshOnEnableAndWithoutARegistryEverythingShows) {
  GuiImageBasedDock* dock = ImageDock("Dock");
  dock->gameObject()->SetActive(false);
  manager->SetElementStatus("Dock", "A", true);
  EXPECT_TRUE(Shows(*dock)) << "an inactive element is not refreshed";
  dock->gameObject()->SetActive(true);
  EXPECT_FALSE(Shows(*dock)) << "it refreshes itself when enabled again";

  Engine::Object::DestroyImmediate(manager->gameObject());
  // With the registry gone nothing triggers a refresh, so the test calls it. The dock was hidden
  // before, so showing now proves that a missing registry counts as visible. The manager pointer
  // must not be used from here on.
  dock->Refresh();
  EXPECT_TRUE(Shows(*dock));
}

// An element that destroys another element from its own refresh.
class Saboteur : public GuiFilterElementBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Saboteur";
  void SetVisible(bool /*visible*/) override {
    // Elements also refresh when they are enabled, which happens before a victim is set, so an
    // empty handle has to be harmless.
    if (!victim) return;
    if (immediate)
      Engine::Object::DestroyImmediate(victim->gameObject());
    else
      Engine::Object::Destroy(victim->gameObject());
  }
  Engine::Handle<GuiElementBase> victim;
  bool immediate = true;
};

// Counts its refreshes.
class Counter : public GuiFilterElementBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Counter";
  void SetVisible(bool /*visible*/) override { ++refreshes; }
  int refreshes = 0;
};

// Runs once with immediate and once with deferred destruction. The Saboteur is built first, and
// the deferred check relies on it being refreshed before its victim.
TEST_F(GuiElementsTest, RefreshWalksASnapshotAndSkipsElementsDestroyedOnTheWay) {
  for (bool immediate : {true, false}) {
    Engine::Testing::SceneBuilder b;
    auto& saboteur = b.Object("Saboteur").Add<Saboteur>();
    auto& victim = b.Object("Victim").Add<Counter>();
    auto& bystander = b.Object("Bystander").Add<Counter>();
    b.Build();
    saboteur.component<Saboteur>()->immediate = immediate;
    saboteur.component<Saboteur>()->victim = victim.component<Counter>();
    Counter* counter = victim.component<Counter>();
    Engine::Handle<Engine::GameObject> victimObject = victim.gameObject();
    // Enabling has already refreshed the counters, so the checks compare with these starting
    // values instead of zero.
    const int before = counter->refreshes;
    const int bystanderBefore = bystander.component<Counter>()->refreshes;

    manager->SetElementStatus("Dock", "A", true);
    // After an immediate destruction the counter pointer no longer points to a live object, so it
    // is read in the deferred pass only.
    if (!immediate) {
      EXPECT_EQ(before, counter->refreshes) << "an element marked for destruction is skipped";
    }
    EXPECT_EQ(bystanderBefore + 1, bystander.component<Counter>()->refreshes);
    saboteur.component<Saboteur>()->victim = nullptr;
    // Deferred destruction is carried out by the end of this step, after which the handle reads as
    // empty in both passes.
    Step();
    EXPECT_FALSE(victimObject);
    manager->SetElementStatus("Dock", "A", false);
  }
}

}  // namespace
}  // namespace GuiElementsTesting
