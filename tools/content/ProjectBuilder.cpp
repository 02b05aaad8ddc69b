#include "tools/content/ProjectBuilder.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldWriter.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "tools/content/ContentSet.hpp"

namespace ProjectBuilder {

void Build(ContentSet& set) {
  Engine::ProjectSettings settings;
  // The runner starts the first scene of the list: the boot scene starts the game.
  settings.scenes = {"Boot", "Intro", "Game"};
  settings.layers.assign(kWornLayer + 1, "");
  settings.layers[0] = "Default";
  settings.layers[kWaterLayer] = "Water";
  // Layers 8 to 10 keep the demo's names; 8 is also the game's ground.
  settings.layers[kGroundLayer] = "Sparks";
  settings.layers[9] = "Props";
  settings.layers[kSlopeLayer] = "Ground";
  settings.layers[kCharacterLayer] = "Characters";
  settings.layers[kDraggedLayer] = "Dragged";
  settings.layers[kWornLayer] = "Worn";
  settings.tags = {"Spark",    "Food",     "Fruit",  "FoodExchangable", "FoodExchangableNoEat",
                   "Potatoes", "FriesBag", "Money",  "Microphone",      "FireExtinguisher",
                   "Log",      "Oil",      "Respawn",    "Clothes",         "Player"};
  settings.fixedDeltaTime = 0.02f;
  // The ground is found by rays, never by triggers: its colliders pair with no layer.
  constexpr uint32_t kGroundBit = 1u << kGroundLayer;
  settings.layerCollisionMatrix.assign(32, ~kGroundBit);
  settings.layerCollisionMatrix[kGroundLayer] = 0;

  nlohmann::ordered_json project = nlohmann::ordered_json::object();
  Engine::JsonFieldWriter writer(project);
  settings.VisitFields(writer);
  set.Add("project.json", project.dump(2) + "\n");
}

}  // namespace ProjectBuilder
