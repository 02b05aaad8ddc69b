/*
 * Places the fixed parts of one floor of the building: a column of elevator buttons, and on floor
 * 0 also a fire extinguisher with its holder. Heights count from groundTop, and the objects are
 * made under the floor's transform. Build is the way in; the two helpers set sizes, sounds and
 * tweens, and the tweens and the looping sound are left off at the start.
 */
#include "tools/content/BuildingContent.hpp"

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/props/ElevatorButton.hpp"
#include "game/props/FireExtinguisher.hpp"
#include "game/props/FireExtinguisherHolder.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace BuildingContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr int32_t kShopFloor = 0;
constexpr int32_t kIgnoreRaycastLayer = 2;
// Left of the shaft, above the second ledge and what stands on it.
constexpr float kPanelX = 14.6f, kPanelHeight = 2, kButtonGap = 0.5f;
constexpr Vector2 kButtonSize{0.35f, 0.35f};
constexpr float kPressDepth = 0.05f;
constexpr float kExtinguisherX = 9, kExtinguisherHeight = 4;
constexpr float kTiltSeconds = 0.2f, kReturnSeconds = 0.5f;

// Button n + 1 calls floor n; the lowest floor's button is the lowest.
void ElevatorPanel(Workbench& bench, Transform* floor, int32_t index, float groundTop, int32_t floors) {
  for (int32_t n = 0; n < floors; ++n) {
    // Each button sits 0.5 above the last: n = 2 gives ElevatorButton3 at groundTop + 3, calling
    // floor 2.
    Vector3 at{kPanelX, groundTop + kPanelHeight + kButtonGap * static_cast<float>(n), 0.3f};
    auto* button = PropParts::BoxOf<ElevatorButton>(bench, floor, "ElevatorButton" + std::to_string(n + 1), at,
                                                    kButtonSize, Color(0.85f, 0.85f, 0.3f, 1), index);
    button->m_CanOrder = false;  // on the wall
    button->m_FloorNumber = n;
    // Taken from the position the button has just been given, so it follows any change to the
    // layout; it lies 0.05 further along z.
    button->m_OnPosition = button->transform()->localPosition() + Vector3(0, 0, kPressDepth);
    // A child of the button, so it moves along with it. At 0.43 against 0.35 it shows as a rim of
    // 0.04 on each side.
    bench.Flat("ElevatorOutline", button->transform(), {0, 0, 0.01f}, kButtonSize + Vector2(0.08f, 0.08f),
               Color(0.2f, 0.2f, 0.2f, 1));
  }
}

void Extinguisher(Workbench& bench, Transform* floor, float groundTop) {
  Vector3 hook{kExtinguisherX, groundTop + kExtinguisherHeight, 0.3f};
  GameObject* holder = bench.Flat("ExtinguisherHolder", floor, hook + Vector3(0, 0.2f, 0.1f), {0.5f, 0.3f},
                                  Color(0.3f, 0.3f, 0.3f, 1));
  holder->set_layer(kIgnoreRaycastLayer);  // touches pass through to the extinguisher
  // This area reaches well past the drawn 0.5 by 0.3 and over the extinguisher too, which is why
  // the layer above matters.
  PropParts::KinematicTrigger(holder, {3, 5});
  holder->AddComponent<FireExtinguisherHolder>();

  auto* extinguisher = PropParts::BoxOf<FireExtinguisher>(bench, floor, "FireExtinguisher", hook, {0.4f, 0.9f},
                                                          Color(0.9f, 0.1f, 0.1f, 1), kShopFloor);
  extinguisher->m_PickSound = SoundType::PickMetal2;
  extinguisher->m_DropSound = SoundType::DropMetal2;
  GameObject* own = extinguisher->gameObject();
  own->set_tag("FireExtinguisher");
  PropParts::KinematicTrigger(own, {0.4f, 0.9f});
  // Set after the helper call so that this value stands: the box is solid, not a trigger.
  own->GetComponent<Engine::BoxCollider2D>()->set_isTrigger(false);
  auto* hiss = own->AddComponent<Engine::AudioSource>();
  hiss->clip = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::FireExtinguisher));
  hiss->loop = true;
  hiss->playOnAwake = false;
  auto* home = own->AddComponent<TweenPosition>();
  home->worldSpace = true;
  home->duration = kReturnSeconds;
  home->method = PropertyTween::Method::EaseInOut;
  home->ignoreTimeScale = false;
  // Starts disabled: only its timing and space are set here, not its end points.
  home->set_enabled(false);
  // A separate child, so that tilting it leaves the position and collider of the extinguisher
  // itself alone; the spout hangs under it and tilts along.
  GameObject* body = bench.Object("Fire_Extinguisher1", own->transform(), {0, 0.3f, -0.01f});
  auto* tilt = body->AddComponent<TweenRotation>();
  tilt->duration = kTiltSeconds;
  tilt->ignoreTimeScale = false;
  tilt->set_enabled(false);
  PropParts::Spout(bench, body->transform(), "Particles", {0.25f, 0.15f, -0.01f}, Color(0.95f, 0.95f, 0.95f, 1));
}

}  // namespace

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop, int32_t floors) {
  ElevatorPanel(bench, floor, index, groundTop, floors);
  if (index == kShopFloor) Extinguisher(bench, floor, groundTop);
}

}  // namespace BuildingContent
