#pragma once
#include <string>
#include <string_view>

#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "tools/content/PropParts.hpp"

class ContentSet;
class Workbench;
namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

// The parts the kitchen's machines share: the worktops they stand on, emitters that start switched
// off and the pictures of the foods the machines tell apart.
namespace KitchenParts {

inline constexpr int32_t kKitchenFloor = 3;
// The worktops' top, above the kitchen's ground, clear of what stands on the ground below.
inline constexpr float kWorktopHeight = 5;
inline constexpr int32_t kPropsLayer = 9;

// A prop of `size` standing at x on the height `top`, with the component T, on the kitchen floor.
template <class T>
T* OnTop(Workbench& bench, Engine::Transform* floor, const std::string& name, float x, float top, Engine::Vector2 size,
         Engine::Color color) {
  return PropParts::Standing<T>(bench, floor, name, {x, top, 0}, size, color, kKitchenFloor);
}

// The resource path of the food picture of that name (a sprite of its own, one unit square).
std::string FoodSpritePath(std::string_view name);
// The legacy clips of the machines (the exchanger's run, a falling scoop, the bin's lid) and the
// scoop's controller (triggers "Pick" and "Put").
inline constexpr std::string_view kExchangerClip = "Game/Kitchen/ExchangerRun";
inline constexpr std::string_view kScoopFallClip = "Game/Kitchen/ScoopFall";
inline constexpr std::string_view kBinLidClip = "Game/Kitchen/BinLid";
inline constexpr std::string_view kScoopController = "Game/Kitchen/Scoop";

// Writes the food pictures and the kitchen's clips and controllers.
void Manifests(ContentSet& set);

// A worktop: a ground collider from x `left` to `right`, its top `kWorktopHeight` above the ground.
void Worktop(Workbench& bench, Engine::Transform* floor, const std::string& name, float left, float right,
             float groundTop);
// An emitter child of that name, its emission off.
Engine::ParticleSystem* Emitter(Workbench& bench, Engine::Transform* parent, const std::string& name,
                                Engine::Vector3 at = {});
// A legacy animation on the object with the clip as its default, not played on enable.
void LegacyAnimation(Engine::GameObject* object, std::string_view clip);
// A flat showing the named food picture instead of the flat sprite.
Engine::GameObject* FoodFlat(Workbench& bench, Engine::Transform* parent, const std::string& name,
                             std::string_view picture, Engine::Vector3 at, Engine::Vector2 size, Engine::Color color);

}  // namespace KitchenParts
