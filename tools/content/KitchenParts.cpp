/*
 * Holds what the kitchen's builders have in common, in two halves that meet at resource paths.
 * Manifests writes JSON descriptions of the food pictures, the clips and the scoop's controller
 * into the content set; the other functions make scene objects and load such resources by the same
 * paths. A path is given without folder prefix or extension, and Add supplies both when the file
 * is written.
 */
#include "tools/content/KitchenParts.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/Workbench.hpp"

namespace KitchenParts {

namespace {

using Json = nlohmann::ordered_json;

constexpr int32_t kFoodPixels = 4;
constexpr float kWorktopThickness = 0.3f;
// A food needs an entry here to get a picture; the names are the ones passed to FoodSpritePath,
// with the same spelling.
constexpr std::string_view kFoods[] = {"Orange", "Milk"};

// Turns a resource path and a kind into a file name: the orange picture becomes
// Resources/Game/Sprites/Kitchen/Orange.sprite.json.
void Add(ContentSet& set, std::string_view path, std::string_view kind, const Json& manifest) {
  set.Add("Resources/" + std::string(path) + "." + std::string(kind) + ".json", manifest.dump(2) + "\n");
}

}  // namespace

std::string FoodSpritePath(std::string_view name) { return "Game/Sprites/Kitchen/" + std::string(name); }

void Manifests(ContentSet& set) {
  int32_t row = 0;
  for (std::string_view food : kFoods) {
    Json sprite;
    // Raising y by one per food gives each its own rect, Orange at 0 and Milk at 1. With 4 pixels
    // per unit, the 4 pixel square is one unit wide, so a flat's size is also the picture's size.
    sprite["rect"] = {{"x", 0}, {"y", row++}, {"width", kFoodPixels}, {"height", kFoodPixels}};
    sprite["pivot"] = {{"x", 0.5}, {"y", 0.5}};
    sprite["pixelsPerUnit"] = kFoodPixels;
    Add(set, FoodSpritePath(food), "sprite", sprite);
  }
  for (std::string_view clip : {kExchangerClip, kScoopFallClip, kBinLidClip}) Add(set, clip, "anim", {{"length", 0.5}});
  Json scoop;
  scoop["parameters"] = {{{"name", "Pick"}, {"type", "Trigger"}}, {{"name", "Put"}, {"type", "Trigger"}}};
  // The explicit array keeps a single condition a list; the braces inside it make one object.
  auto on = [](std::string_view trigger) { return Json::array({{{"parameter", trigger}, {"mode", "If"}}}); };
  // Two looping states, with Pick leading from Empty to Full and Put leading back. A trigger has
  // no transition from the other state.
  scoop["layers"] = {{{"name", "Base Layer"},
                      {"states", {{{"name", "Empty"}, {"length", 1}, {"loop", true}},
                                  {{"name", "Full"}, {"length", 1}, {"loop", true}}}},
                      {"transitions",
                       {{{"from", "Empty"}, {"to", "Full"}, {"conditions", on("Pick")}},
                        {{"from", "Full"}, {"to", "Empty"}, {"conditions", on("Put")}}}}}};
  Add(set, kScoopController, "controller", scoop);
}

void LegacyAnimation(Engine::GameObject* object, std::string_view clip) {
  auto* animation = object->AddComponent<Engine::Animation>();
  animation->set_clip(Engine::Resources::Load<Engine::AnimationClip>(clip));
  // The clip waits for a script to play it; otherwise it would run as soon as the object is
  // enabled.
  animation->set_playAutomatically(false);
}

void Worktop(Workbench& bench, Engine::Transform* floor, const std::string& name, float left, float right,
             float groundTop) {
  float top = groundTop + kWorktopHeight;
  // The centre lies half the thickness below the top, so the upper surface is exactly groundTop +
  // 5. From 3.5 to 15.5 this gives a centre at 9.5 and a width of 12.
  Engine::GameObject* worktop = bench.Flat(name, floor, {(left + right) / 2, top - kWorktopThickness / 2, 0.5f},
                                           {right - left, kWorktopThickness}, Engine::Color(0.85f, 0.8f, 0.7f, 1));
  worktop->set_layer(ProjectBuilder::kGroundLayer);
  worktop->AddComponent<Engine::BoxCollider2D>();
}

Engine::ParticleSystem* Emitter(Workbench& bench, Engine::Transform* parent, const std::string& name,
                                Engine::Vector3 at) {
  auto* emitter = bench.Object(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  emitter->emission.enabled = false;
  return emitter;
}

Engine::GameObject* FoodFlat(Workbench& bench, Engine::Transform* parent, const std::string& name,
                             std::string_view picture, Engine::Vector3 at, Engine::Vector2 size, Engine::Color color) {
  Engine::GameObject* flat = bench.Flat(name, parent, at, size, color);
  // Swaps the sprite after the flat is made, so the size and tint given to the flat still apply.
  flat->GetComponent<Engine::SpriteRenderer>()->set_sprite(
      Engine::Resources::Load<Engine::Sprite>(FoodSpritePath(picture)));
  return flat;
}

}  // namespace KitchenParts
