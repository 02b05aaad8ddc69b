/*
 * Starts the real content once per test, first the Boot scene and, when the intro state is
 * reached, the Game scene on top of it, then looks through the result. One test compares the
 * objects below each floor with lists of names, the other walks the Resources folder on disk and
 * loads what it finds. Both end by reading the console, so a warning from any step since the start
 * fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "External/Services/State/Runtime/StateManager.hpp"
#include "app/RegisterEverything.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/WorldTest.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/Character.hpp"
#include "game/Floor.hpp"
#include "game/IntroState.hpp"

// What the shipped game holds: the floors with their props and characters, the character panel, and
// every asset of the content's Resources folder, all loading without a console warning.
namespace PlayHouse {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

class GameInventoryTest : public Engine::Testing::WorldTest {
 protected:
  // Installed for the suite before the first world is set up, and cleared afterwards so that later
  // suites start without the program's types.
  static void SetUpTestSuite() { InstallWorldSetup(RegisterEverything); }
  static void TearDownTestSuite() { InstallWorldSetup({}); }
  void SetUp() override {
    WorldTest::SetUp();
    std::string error;
    auto content = Engine::RunnerFolders::FindContent("", error);
    ASSERT_TRUE(content) << error;
    content_ = *content;
    // The scenes are looked up in this folder, so it has to be set before the first load.
    Engine::Content::current().SetFolder(content_);
    Engine::SceneManager::LoadScene("Boot", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil(
        [] {
          // The manager may not exist yet in the first frames, and its state may be absent; both
          // are tested before the state is unwrapped.
          StateManager* states = StateManager::Instance().get();
          return states && states->GetState().isSome() &&
                 std::dynamic_pointer_cast<IntroState>(states->GetState().unsafeGet());
        },
        200, "the intro screen shows"));
    // Additive loading keeps the objects of Boot alive, among them those the game relies on.
    Engine::SceneManager::LoadScene("Game", Engine::LoadSceneMode::Additive);
    StepFrames(2);
    // The tests reach the floors through App, so a failed load stops here and not at a null
    // pointer.
    ASSERT_TRUE(App::Instance());
  }
  // The console's warnings, errors and exceptions so far.
  std::vector<std::string> Problems() {
    std::vector<std::string> problems;
    for (const Engine::ConsoleEntry& entry : console().entries())
      if (entry.level != Engine::ConsoleLevel::Log) problems.push_back(entry.ToString());
    return problems;
  }

  std::string content_;
};

// The names of the floor's children that have the component, or all of them.
template <class T = Engine::Transform>
Names ChildrenOf(const Engine::Transform& floor) {
  // Looks at direct children only. As the result is a set, two children of the same name count as
  // one.
  Names names;
  for (int32_t i = 0; i < floor.childCount(); ++i)
    if (floor.GetChild(i)->GetComponent<T>()) names.insert(floor.GetChild(i)->name());
  return names;
}

TEST_F(GameInventoryTest, EveryFloorHoldsItsPropsAndCharactersAndThePanelItsFour) {
  const CameraControll& camera = *App::Instance()->m_Camera;
  const std::vector<std::string> floors{"Shop", "Fashion", "MusicAndSport", "Kitchen"};
  // An assertion and not an expectation, because the loop below indexes the camera's floors by
  // this list.
  ASSERT_EQ(camera.m_FloorObjects.size(), floors.size());
  // These are the object names as the content spells them, so they have to match letter for
  // letter. A floor may hold more than is listed here.
  const std::map<std::string, Names> props{
      {"Shop",
       {"ATM", "Cash", "CashDrawer", "CoffeMashine", "DrinkMachine", "SweetsBox", "FruitShelf", "SnackShelf",
        "DeliveryCar", "Teddy", "Balloon", "ShopBag", "Trolley", "Note1", "Note2", "Note3", "Milk", "Chocolate",
        "FireExtinguisher"}},
      {"Fashion",
       {"Hat1", "Hat2", "Glasses", "Beard", "Shoes", "Necklace", "Cape", "Shirt", "PirateCoat", "ClothesRail",
        "Hanger0", "Hanger4", "ClothesMashine", "Curtains", "ChairDryer", "HairDryer", "Scizors", "Shaver", "Parfume",
        "HairSpray", "BeardShelves", "GiftMashine", "GiftBag", "PhotoBackground", "PhotoCamera"}},
      {"MusicAndSport",
       {"Guitar", "Trumpet", "Clapper", "Violin", "Xylophone", "Drums", "Microphone", "Keyboard", "DiscoBall",
        "StageLight", "BasketballHoop", "Basketball", "Glove", "JumpRope", "Trampoline", "Skateboard", "Puck"}},
      {"Kitchen",
       {"Apple", "Bread", "Carrot", "Sandwich", "FriesBag", "Cup1", "Plate", "PlateShelf", "Jug", "Cabinet", "Lamp",
        "Conveyor", "JuiceMashine", "CoffeMashine", "LemonadeMashine", "FoodExchanger", "ConeStand", "DoughStand",
        "Fire", "Oven", "Grill", "PotatoBag", "RecyclingBin", "Broom", "CupboardDoors"}}};
  // Unlike the props, these sets are complete: a character missing from a floor or added to it
  // fails the test.
  const std::map<std::string, Names> characters{{"Shop", {"Boy", "Mum"}},
                                                {"Fashion", {"Girl", "Dad", "Grandma"}},
                                                {"MusicAndSport", {"Dad", "Boy", "Grandma"}},
                                                {"Kitchen", {"Mum", "Grandpa", "Dog"}}};
  for (size_t i = 0; i < floors.size(); ++i) {
    SCOPED_TRACE(floors[i]);
    const Engine::Transform& floor = *camera.m_FloorObjects[i]->transform();
    // The order of the camera's floors counts too; a swapped pair would be compared with the wrong
    // lists.
    ASSERT_EQ(floor.name(), floors[i]);
    const Names children = ChildrenOf(floor);
    for (const std::string& name : props.at(floors[i])) EXPECT_TRUE(children.contains(name)) << name;
    // Parts that all four floors share.
    for (const char* name : {"Background", "Ground", "Doors", "ElevatorButton1", "ElevatorButton4", "GiftPoint"})
      EXPECT_TRUE(children.contains(name)) << name;
    // Filtering by component picks out the characters without relying on their names.
    EXPECT_EQ(ChildrenOf<Character>(floor), characters.at(floors[i]));
  }
  Names panel;
  for (const auto& character : CharSelectionRefactor::Instance()->m_CharactersInGUI) panel.insert(character->name());
  EXPECT_EQ(panel, (Names{"Grandma", "Grandpa", "Dog", "Girl"}));
  // Comparing with an empty list instead of checking a size makes a failure show the messages
  // themselves.
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The Resources path of a content file: without the folder, the kind and ".json".
std::string ResourcePath(const fs::path& resources, const fs::path& file) {
  std::string path = fs::relative(file, resources).generic_string();
  // The file must end in ".json", as this cuts off five characters unseen. Made-up example:
  // Props/Hat.sprite.json becomes Props/Hat.sprite here and Props/Hat below.
  path.resize(path.size() - std::string_view(".json").size());
  const size_t kind = path.rfind('.');
  // A dot followed by a slash belongs to a folder name and is kept, so v1.2/Hat stays whole. Of
  // several dots in the file name, the last one marks the kind.
  if (kind != std::string::npos && path.find('/', kind) == std::string::npos) path.resize(kind);
  return path;
}

TEST_F(GameInventoryTest, EveryAssetOfTheResourcesLoadsWithoutAWarning) {
  const fs::path resources = fs::path(content_) / "Resources";
  size_t assets = 0;
  for (const auto& entry : fs::recursive_directory_iterator(resources)) {
    // Folders and files of other types are passed over; the assets are described by the .json
    // files.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string path = ResourcePath(resources, entry.path());
    // Asking for the base type accepts an asset of whatever kind, so the test needs no table of
    // kinds.
    EXPECT_NE(Engine::Resources::Load<Engine::Object>(path), nullptr) << path;
    ++assets;
  }
  // Guards against a walk that finds little or nothing, in which case the loop would pass without
  // testing much.
  EXPECT_GT(assets, 200u);
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace PlayHouse
