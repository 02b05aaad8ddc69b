#pragma once
#include <cstdint>
#include <string_view>

class ContentSet;
class Workbench;
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The fashion floor's salon: the hood dryer over its chair, scissors, shaver, perfume, hand dryer and
// hair spray on the salon shelf, and the beard shelves; and on every character the hair group the
// tools change, with the colliders they aim at and the snapper that seats it in the chair.
namespace SalonContent {

inline constexpr std::string_view kHairController = "Game/Characters/Hair";

// The hair group's animator controller; before the characters (CharacterContent::Build).
void Manifests(ContentSet& set);
// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);
// Adds the hair group, "HairTrigger", the beard's collider on "BeardParent" and the chair's snapper
// to a character template (after CharacterTriggers::Add).
void AddToCharacter(Workbench& bench, Engine::GameObject& character);

}  // namespace SalonContent
