/*
 * Checks how a shelf of seven places hands out room to shaved beards. A beard added while a place
 * is free goes to the first free one in shelf order; otherwise it is hidden and waits in a queue.
 * Freeing a place serves that queue at once, oldest beard first. Since the start marks the places
 * busy, a test has to free one before anything can be placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/props/BeardShelf.hpp"
#include "game/props/BeardShelves.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A shelf of seven places one unit apart, each with its BeardShelf, all busy after the start.
class BeardShelvesTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    GameObject* object = GameObject::Create("Shelves");
    // Inactive until the places and their references to the controller are set, so that the start
    // finds the finished shelf.
    object->SetActive(false);
    object->transform()->set_position({10, 2, 0});
    for (int i = 1; i <= 7; ++i) {
      GameObject* place = GameObject::Create("ShelfMustashes" + std::to_string(i), object->transform());
      place->transform()->set_localPosition({static_cast<float>(i), 0, 0});
      place->AddComponent<BeardShelf>();
    }
    shelves = object->AddComponent<BeardShelves>();
    for (int i = 1; i <= 7; ++i) Place(i)->GetComponent<BeardShelf>()->m_ShelvesController = shelves;
    object->SetActive(true);
    Step();
  }
  // Counts from 1 like the names, whereas m_Positions counts from 0: Place(3) is m_Positions[2].
  Transform* Place(int n) { return shelves->transform()->Find("ShelfMustashes" + std::to_string(n)); }
  static GameObject* Beard(const std::string& name) { return GameObject::Create(name); }

  BeardShelves* shelves = nullptr;
};

TEST_F(BeardShelvesTest, TheStartEntersTheSevenPlacesInOrderAllBusy) {
  ASSERT_EQ(7u, shelves->m_Positions.size());
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Place(i + 1), shelves->m_Positions[i].first.get());
    EXPECT_TRUE(shelves->m_Positions[i].second);
  }
  GameObject* beard = Beard("Beard");
  EXPECT_FALSE(shelves->AddBeardToShelf(beard));
}

TEST_F(BeardShelvesTest, AShavedBeardTakesTheFirstFreePlaceAtTheOffset) {
  // Place 5 is freed before place 3, so taking 3 proves that shelf order decides and not the order
  // of freeing.
  shelves->SetShelfBusy(Place(5), false);
  shelves->SetShelfBusy(Place(3), false);
  GameObject* beard = Beard("Beard");
  shelves->AddBeard(beard);
  EXPECT_EQ(Place(3), beard->transform()->parent());
  // The shelf stands at (10, 2) and the place 3 to its right, so the beard belongs at (13 − 0.2, 2
  // + 0.2) = (12.8, 2.2).
  Vector3 expected = Place(3)->position() + Vector3{-0.2f, 0.2f, 0};
  EXPECT_EQ(expected, beard->transform()->position());
  EXPECT_TRUE(beard->activeSelf());
  EXPECT_TRUE(shelves->m_Positions[2].second);
  EXPECT_FALSE(shelves->m_Positions[4].second);
  EXPECT_EQ(beard, Place(3)->GetComponent<BeardShelf>()->currentBeard.get());
  EXPECT_TRUE(shelves->m_Beards.empty());
}

TEST_F(BeardShelvesTest, AFreedPlaceTakesTheOldestWaitingBeardAndTheYoungerKeepsWaiting) {
  GameObject* older = Beard("Older");
  GameObject* younger = Beard("Younger");
  shelves->AddBeard(older);
  shelves->AddBeard(younger);
  EXPECT_FALSE(older->activeSelf()) << "a full shelf hides the beard";
  EXPECT_FALSE(younger->activeSelf());

  // Freeing the place is enough to bring the waiting beard out; no further call to AddBeard is
  // needed.
  shelves->SetShelfBusy(Place(6), false);
  EXPECT_TRUE(older->activeSelf());
  EXPECT_EQ(Place(6), older->transform()->parent());
  EXPECT_FALSE(younger->activeSelf());
  ASSERT_EQ(1u, shelves->m_Beards.size());
  EXPECT_EQ(younger, shelves->m_Beards[0].get());

  // Place 1 comes before place 6 on the shelf, yet the beard already placed stays put and the
  // younger one moves in.
  shelves->SetShelfBusy(Place(1), false);
  EXPECT_EQ(Place(1), younger->transform()->parent());
  EXPECT_TRUE(shelves->m_Beards.empty());
}

}  // namespace
}  // namespace GameTesting
