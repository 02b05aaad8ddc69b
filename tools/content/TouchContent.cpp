/*
 * Adds a handful of props to one floor, each made of flat shapes plus a component that reacts to a
 * tap or a trigger. Build returns at once for other floors and otherwise runs five builders that
 * share nothing but the bench, the floor and the ground height, so none relies on another having
 * run. Parts that should appear later, such as the spoon and the wall light, are built in full and
 * then hidden, and a component or a parent object is left to bring them back.
 */
#include "tools/content/TouchContent.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/Drawer.hpp"
#include "game/EmotionOnTrigger.hpp"
#include "game/EnableObjectOnClick.hpp"
#include "game/GravityObject.hpp"
#include "game/SwitchSpriteOnClick.hpp"
#include "game/TriggerDrag.hpp"
#include "game/TweenLocalPosition.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace TouchContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// Written as a number of its own, while SmallPropsContent takes KitchenParts::kKitchenFloor;
// renumbering the floors means changing both.
constexpr int32_t kKitchenFloor = 3;
constexpr float kCabinetX = 14, kLampX = 16, kButtonX = 17.5f, kHatX = 12.8f;
constexpr float kConveyorLeft = -17, kConveyorWidth = 3;
constexpr float kDrawerSeconds = 0.3f, kLightSeconds = 3;

Engine::AudioClip* Clip(SoundType type) {
  return Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(type));
}

// The drawer is a sibling of the cabinet, nearer in z (0.1 against 0.2), and carries its own audio
// source and slide tween.
void Cabinet(Workbench& bench, Transform* floor, float groundTop) {
  bench.Flat("Cabinet", floor, {kCabinetX, groundTop + 0.5f, 0.2f}, {1.2f, 1}, Color(0.6f, 0.45f, 0.3f, 1));
  auto* drawer = PropParts::Standing<Drawer>(bench, floor, "Drawer", {kCabinetX, groundTop + 0.6f, 0.1f},
                                             {1, 0.3f}, Color(0.7f, 0.55f, 0.35f, 1), kKitchenFloor);
  drawer->m_CanOrder = false;  // it stays in its cabinet
  // Worked out from where Standing really put the drawer, not from the numbers passed to it, so
  // the open place stays 0.25 lower and 0.05 nearer whatever the closed place is.
  drawer->m_OpenPosition = drawer->transform()->localPosition() + Vector3(0, -0.25f, -0.05f);
  drawer->m_OpenSound = Clip(SoundType::Doors1);
  drawer->m_CloseSound = Clip(SoundType::Doors2);
  drawer->gameObject()->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  auto* slide = drawer->gameObject()->AddComponent<TweenLocalPosition>();
  slide->duration = kDrawerSeconds;
  slide->set_enabled(false);
  // Only this parent is inactive; the spoon's own flag stays on, so activating the parent is
  // enough to show it.
  GameObject* contents = bench.Object("HoldParent", drawer->transform());
  bench.Flat("Spoon", contents->transform(), {0, 0.6f, -0.01f}, {0.5f, 0.3f}, Color(0.8f, 0.8f, 0.85f, 1));
  contents->SetActive(false);
}

// The renderer that Standing gives the lamp has its sprite cleared, which leaves the shade unseen
// while the object stays active. The tint stays on the renderer, so the flat sprite shows yellow
// once it is put back.
void Lamp(Workbench& bench, Transform* floor, float groundTop) {
  bench.Flat("LampStand", floor, {kLampX, groundTop + 0.6f, 0.1f}, {0.1f, 1.2f}, Color(0.3f, 0.3f, 0.3f, 1));
  auto* lamp = PropParts::Standing<SwitchSpriteOnClick>(bench, floor, "Lamp", {kLampX, groundTop + 1.2f, 0},
                                                        {0.6f, 0.5f}, Color(1, 0.95f, 0.5f, 1), kKitchenFloor);
  lamp->m_CanOrder = false;
  // Off it shows only its stand; a tap lights the shade for a while.
  lamp->m_ClickedSprite = Engine::Resources::Load<Engine::Sprite>(GameManifests::kFlatSprite);
  lamp->m_DeactivateTime = kLightSeconds;
  lamp->GetComponent<Engine::SpriteRenderer>()->set_sprite(nullptr);
}

// The light is made first because the button points to it. It hangs under the floor and not under
// the button, so hiding it leaves the button active.
void LightButton(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* light =
      bench.Flat("WallLight", floor, {kButtonX, groundTop + 3, 0.5f}, {1.5f, 1}, Color(1, 1, 0.7f, 0.6f));
  light->SetActive(false);
  auto* button = PropParts::Standing<EnableObjectOnClick>(bench, floor, "LightButton", {kButtonX, groundTop + 1.4f, 0.1f},
                                                          {0.25f, 0.25f}, Color(0.9f, 0.2f, 0.2f, 1), kKitchenFloor);
  button->m_CanOrder = false;
  button->m_Target = light;
  button->m_DeactivateTime = kLightSeconds;
}

void Conveyor(Workbench& bench, Transform* floor, float groundTop) {
  float middle = kConveyorLeft + kConveyorWidth / 2;
  GameObject* strip = bench.Flat("Conveyor", floor, {middle, groundTop + 0.05f, 0.3f}, {kConveyorWidth, 0.1f},
                                 Color(0.3f, 0.3f, 0.3f, 1));
  GameObject* area = bench.Object("ConveyorArea", floor, {middle, groundTop + 0.4f, 0});
  PropParts::KinematicTrigger(area, {kConveyorWidth, 0.8f});
  area->AddComponent<TriggerDrag>()->m_Direction = 1;
  // Copied after the area is set up, so the strip ends on whatever layer the area has by then.
  strip->set_layer(area->layer());
  PropParts::Standing<GravityObject>(bench, floor, "Parcel", {kConveyorLeft + 0.4f, groundTop, 0}, {0.5f, 0.4f},
                                     Color(0.75f, 0.6f, 0.4f, 1), kKitchenFloor);
}

// At x = 12.8 and 0.5 wide, the hat ends at 13.05, clear of the cabinet's left edge at 14 - 0.6 =
// 13.4.
void FunnyHat(Workbench& bench, Transform* floor, float groundTop) {
  auto* hat = PropParts::Standing<GravityObject>(bench, floor, "FunnyHat", {kHatX, groundTop, 0}, {0.5f, 0.35f},
                                                 Color(0.3f, 0.7f, 0.3f, 1), kKitchenFloor);
  auto* face = hat->gameObject()->AddComponent<EmotionOnTrigger>();
  face->m_Emotion = ExpressionType::Laugh;
  face->m_CloseEyes = true;
}

}  // namespace

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kKitchenFloor) return;
  Cabinet(bench, floor, groundTop);
  Lamp(bench, floor, groundTop);
  LightButton(bench, floor, groundTop);
  Conveyor(bench, floor, groundTop);
  FunnyHat(bench, floor, groundTop);
}

}  // namespace TouchContent
