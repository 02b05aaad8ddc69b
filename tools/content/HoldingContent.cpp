#include "tools/content/HoldingContent.hpp"

#include <string>

#include "engine/core/Transform.hpp"
#include "game/GravityObject.hpp"
#include "game/HoldingObject.hpp"
#include "game/InertableObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/PlaceSameObjetOnAnother.hpp"
#include "game/Snapper.hpp"
#include "game/SnapperHolder.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace HoldingContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr int32_t kShopFloor = 0, kKitchenFloor = 3;
constexpr float kTrolleyX = 7;
constexpr Vector2 kTrolleySize{2.4f, 1};
// Between the crate and the first ledge, clear of the kitchen's characters.
constexpr float kCupsX = -4.3f, kCupGap = 0.9f;
constexpr Vector2 kCupSize{0.6f, 0.7f};
// Clear of the character button in the view's lower left corner.
constexpr float kPlateShelfX = -12, kPlateShelfHeight = 3, kPlateX = -10;
constexpr Vector2 kPlateSize{0.9f, 0.3f};

// A trolley that takes what is put on its top and carries it along.
void Trolley(Workbench& bench, Transform* floor, float groundTop) {
  auto* trolley = PropParts::Standing<InertableObject>(bench, floor, "Trolley", {kTrolleyX, groundTop, 0}, kTrolleySize,
                                                       Color(0.6f, 0.6f, 0.7f, 1), kShopFloor);
  trolley->m_PickSound = SoundType::PickPlastic;
  GameObject* shelf = bench.Object("Shelf", trolley->transform(), {0, 0.5f, 0});
  PropParts::KinematicTrigger(shelf, {1, 0.6f});
  auto* line = shelf->AddComponent<HoldingObject>();
  line->m_Width = 2;
}

// Cups of one kind: one dropped on another stacks on its "SnapPoint".
void Cups(Workbench& bench, Transform* floor, float groundTop) {
  for (int32_t i = 0; i < 3; ++i) {
    auto* cup = PropParts::Standing<PlaceSameObjetOnAnother>(bench, floor, "Cup" + std::to_string(i + 1),
                                                             {kCupsX + kCupGap * static_cast<float>(i), groundTop, 0},
                                                             kCupSize, Color(0.95f, 0.95f, 1, 1), kKitchenFloor);
    PropParts::KinematicTrigger(cup->gameObject(), {1, 1});
    cup->m_PickSound = SoundType::PickPlastic;
    bench.Object("SnapPoint", cup->transform(), {0, 0.6f, 0});
  }
}

// A shelf on the wall that a plate snaps into, and the plate.
void PlateShelf(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* shelf = bench.Flat("PlateShelf", floor, {kPlateShelfX, groundTop + kPlateShelfHeight, 0.5f}, {1.6f, 0.2f},
                                 Color(0.55f, 0.4f, 0.3f, 1));
  PropParts::KinematicTrigger(shelf, {1, 6});
  shelf->AddComponent<ObjectBottom>();
  auto* slot = shelf->AddComponent<SnapperHolder>();
  slot->m_SnapName = "Plate";
  slot->m_MyOffset = {0, 0.1f, 0};
  slot->m_PFloor = kKitchenFloor;
  auto* plate = PropParts::Standing<GravityObject>(bench, floor, "Plate", {kPlateX, groundTop, 0}, kPlateSize,
                                                   Color(1, 1, 0.9f, 1), kKitchenFloor);
  plate->gameObject()->AddComponent<Snapper>()->m_PFloor = kKitchenFloor;
}

}  // namespace

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index == kShopFloor) Trolley(bench, floor, groundTop);
  if (index == kKitchenFloor) {
    Cups(bench, floor, groundTop);
    PlateShelf(bench, floor, groundTop);
  }
}

}  // namespace HoldingContent
