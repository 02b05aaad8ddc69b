/*
 * Builds the props for two floors as object trees on the bench: plain coloured shapes carrying
 * game components whose fields are filled in here. Build picks the builders by floor index and
 * hands each one the height its props stand or hang from. Most builders let PropParts::Standing
 * make the body with its main component, then add colliders, tweens, sounds or further components
 * and link them by pointer. Where one object carries two components with an m_CanOrder flag, at
 * least one has it cleared, so that they don't both order the object.
 */
#include "tools/content/SmallPropsContent.hpp"

#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/SnapperHolder.hpp"
#include "game/props/Broom.hpp"
#include "game/props/ExpandedInstance.hpp"
#include "game/props/FlagSnapper.hpp"
#include "game/props/JeweleryMountOnly.hpp"
#include "game/props/ObjectInstanceLimiter.hpp"
#include "game/props/RecyclingBin.hpp"
#include "game/props/ToggleDoors.hpp"
#include "game/props/ToggleLamp.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/KitchenParts.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace SmallPropsContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr int32_t kFashionFloor = 1, kKitchenFloor = KitchenParts::kKitchenFloor;
// Measured from the ground, not from the worktop, so callers add groundTop and nothing else.
constexpr float kShelfTop = KitchenParts::kWorktopHeight + 2.5f;  // the potato shelf's top
constexpr float kBinX = -13, kBroomX = -12.2f, kDoorsX = -1, kDoorsHeight = 6, kLampX = 1, kLampGap = 3, kLampHeight = 8.8f;
constexpr float kDoorSeconds = 0.3f, kBounceSeconds = 0.2f;
constexpr float kFlagsX = -10.5f, kFlagGap = 0.6f, kHoldersX = -8.5f, kHolderGap = 0.6f, kFansX = -6;

// The body carries the trigger, the two empty position markers, the lid and the bounce tween. The
// leading :: is needed because this function has the same name as the game class and hides it
// inside the namespace.
void RecyclingBin(Workbench& bench, Transform* floor, float top) {
  auto* bin = PropParts::Standing<::RecyclingBin>(bench, floor, "RecyclingBin", {kBinX, top, 0}, {0.7f, 0.8f},
                                                  Color(0.3f, 0.6f, 0.35f, 1), kKitchenFloor);
  bin->m_CanOrder = false;
  GameObject* body = bin->gameObject();
  PropParts::KinematicTrigger(body, {1, 1});
  Transform* own = body->transform();
  bench.Object("MovePosition", own, {0, 0.6f, 0});
  bench.Object("MovePosition2", own, {0, 0, 0.1f});
  GameObject* lid = bench.Flat("RecyclingBin", own, {0, 0.55f, -0.01f}, {1.1f, 0.12f}, Color(0.2f, 0.45f, 0.25f, 1));
  KitchenParts::LegacyAnimation(lid, KitchenParts::kBinLidClip);
  // The bounce grows the bin from nine tenths of its size back to full: 0.63 is 0.9 of 0.7 and
  // 0.72 is 0.9 of 0.8. The end values repeat the size given to Standing, so changing one means
  // changing the other, or the bin ends its bounce at a different size. The tween starts disabled
  // so that it doesn't play on its own when the scene starts.
  auto* bounce = body->AddComponent<TweenScale>();
  bounce->from = {0.63f, 0.72f, 1};
  bounce->to = {0.7f, 0.8f, 1};
  bounce->duration = kBounceSeconds;
  bounce->ignoreTimeScale = false;
  bounce->set_enabled(false);
}

// The broom: dragged like any object, it swishes and sweeps splats away.
void Broom(Workbench& bench, Transform* floor, float top) {
  auto* gravity = PropParts::Standing<GravityObject>(bench, floor, "Broom", {kBroomX, top, 0}, {0.2f, 1},
                                                     Color(0.7f, 0.5f, 0.25f, 1), kKitchenFloor);
  gravity->m_PickSound = SoundType::PickWood;
  gravity->m_DropSound = SoundType::DropWood;
  GameObject* broom = gravity->gameObject();
  PropParts::KinematicTrigger(broom, {1, 1});
  // The looping source must not play on awake, or the swish would sound from scene start. The
  // sweeping component gets the pointer below and so has a source to control.
  auto* swish = broom->AddComponent<Engine::AudioSource>();
  swish->clip = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::Rack1));
  swish->loop = true;
  swish->playOnAwake = false;
  auto* sweep = broom->AddComponent<::Broom>();
  sweep->m_PFloor = kKitchenFloor;
  sweep->m_CanOrder = false;  // its gravity object orders it
  sweep->m_SoundSource = swish;
}

// These hang at fixed heights above the ground instead of standing on a surface, so they are made
// with Flat and get their collider, ObjectBottom and m_PFloor by hand. The swing tween is given
// only its timing and easing here; the angle, 150 degrees about y, is kept in the toggle, which
// also holds the tween.
void DoorsAndLamp(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* doors = bench.Flat("CupboardDoors", floor, {kDoorsX, groundTop + kDoorsHeight, 0.3f}, {0.9f, 1.1f},
                                 Color(0.75f, 0.55f, 0.4f, 1));
  doors->AddComponent<Engine::BoxCollider2D>();
  doors->AddComponent<ObjectBottom>();
  auto* swing = doors->AddComponent<TweenRotation>();
  swing->duration = kDoorSeconds;
  swing->ignoreTimeScale = false;
  swing->method = PropertyTween::Method::EaseOut;
  swing->set_enabled(false);
  auto* toggle = doors->AddComponent<ToggleDoors>();
  toggle->m_PFloor = kKitchenFloor;
  toggle->m_CanOrder = false;  // on the wall
  toggle->m_OpenRotation = {0, 150, 0};
  toggle->m_OpenTween = swing;

  // The lamps hang at x = 1 and x = 1 + 3 = 4.
  for (int32_t i = 0; i < 2; ++i) {
    GameObject* lamp = bench.Flat("CeilingLamp" + std::to_string(i + 1), floor,
                                  {kLampX + kLampGap * static_cast<float>(i), groundTop + kLampHeight, 0.3f}, {0.6f, 0.3f},
                                  Color(0.9f, 0.9f, 0.8f, 1));
    lamp->AddComponent<Engine::BoxCollider2D>();
    lamp->AddComponent<ObjectBottom>();
    auto* light = lamp->AddComponent<ToggleLamp>();
    light->m_PFloor = kKitchenFloor;
    light->m_CanOrder = false;
    // The glow is a child of a lamp scaled to 0.6 by 0.3, so its numbers are in the lamp's units:
    // -1.5 puts it 0.45 below the lamp, and {2, 3} comes out as 1.2 by 0.9. Resizing the lamp
    // moves and resizes its light too. It is switched off here, so the lamp starts dark.
    GameObject* glow = bench.Flat("LampLight", lamp->transform(), {0, -1.5f, 0.1f}, {2, 3}, Color(1, 1, 0.7f, 0.4f));
    glow->SetActive(false);
    light->m_Target = glow;
  }
}

// Flags standing in their slots: a touch takes one out.
void Flags(Workbench& bench, Transform* floor, float top) {
  // Slots stand at x = -10.5 and -9.9, each with a flag at the same x, the first red and the
  // second blue. Slot and flag are siblings under the floor, so the flag doesn't inherit the
  // slot's scale; what ties them is m_SnapObject, set at the end of the pass.
  for (int32_t i = 0; i < 2; ++i) {
    float x = kFlagsX + kFlagGap * static_cast<float>(i);
    GameObject* holder = bench.Flat("FlagSlot" + std::to_string(i + 1), floor, {x, top + 0.1f, 0.1f}, {0.4f, 0.2f},
                                    Color(0.4f, 0.4f, 0.45f, 1));
    PropParts::KinematicTrigger(holder, {1, 1});
    holder->AddComponent<ObjectBottom>();
    auto* slot = holder->AddComponent<SnapperHolder>();
    slot->m_PFloor = kFashionFloor;
    slot->m_CanOrder = false;
    slot->m_SnapName = "Flag";
    auto* flag = PropParts::Standing<GravityObject>(bench, floor, "Flag", {x, top + 0.2f, 0}, {0.3f, 0.6f},
                                                    Color(i ? 0.2f : 0.9f, 0.3f, i ? 0.9f : 0.2f, 1), kFashionFloor);
    auto* snapper = flag->gameObject()->AddComponent<FlagSnapper>();
    snapper->m_PFloor = kFashionFloor;
    snapper->m_CanOrder = false;
    // The slot starts out filled. This has to come last, since the snapper exists only once the
    // flag has been made.
    slot->m_SnapObject = snapper;
  }
}

// Holders of one name each and the pieces that hang only on them; the second ring holder starts
// with its ring.
void Jewellery(Workbench& bench, Transform* floor, float top) {
  // Both ring holders share one name, and a piece's target is that name, so m_TargetName doesn't
  // tell the two apart.
  const struct {
    const char* holder;
    const char* piece;
    Color color;
    bool preset;
  } displays[] = {{"RingHolder", "Ring", Color(1, 0.85f, 0.2f, 1), false},
                  {"RingHolder", "Ring", Color(0.8f, 0.8f, 0.85f, 1), true},
                  {"BraceletHolder", "Bracelet", Color(0.9f, 0.4f, 0.6f, 1), false}};
  float x = kHoldersX;
  for (const auto& display : displays) {
    // The holder itself is left unscaled and only its stand is stretched. That is why the trigger
    // takes real sizes here, where the scaled flag slots use {1, 1}, and why a ring parented to
    // the holder isn't squeezed.
    GameObject* holder = bench.Object(display.holder, floor, {x, top + 0.4f, 0});
    bench.Flat("Stand", holder->transform(), {0, 0, 0.05f}, {0.2f, 0.8f}, Color(0.35f, 0.3f, 0.3f, 1));
    PropParts::KinematicTrigger(holder, {0.3f, 0.8f});
    holder->AddComponent<ObjectBottom>();
    auto* slot = holder->AddComponent<SnapperHolder>();
    slot->m_PFloor = kFashionFloor;
    slot->m_CanOrder = false;
    // A loose piece lies on the shelf half a gap to the right of its holder: the first ring at
    // -8.5 + 0.3 = -8.2, between the holders at -8.5 and -7.9. The preset ring is placed at its
    // own holder's x and raised by 0.6.
    Vector3 at = display.preset ? Vector3{x, top + 0.6f, 0} : Vector3{x + kHolderGap / 2, top, 0};
    auto* piece = PropParts::Standing<JeweleryMountOnly>(bench, floor, display.piece, at, {0.2f, 0.2f}, display.color,
                                                         kFashionFloor);
    piece->m_TargetName = display.holder;
    piece->m_CanOrder = false;  // its gravity object orders it
    piece->m_IsUnmountable = true;
    piece->m_Position = {0, 0.25f, -0.05f};
    // Repeats the 0.2 by 0.2 size the piece is made with; keep the two in step.
    piece->m_Scale = {0.2f, 0.2f, 1};
    auto* gravity = piece->gameObject()->AddComponent<GravityObject>();
    gravity->m_PFloor = kFashionFloor;
    gravity->m_PickSound = SoundType::PickGlass;
    // A piece that starts mounted needs both the mount pointer and the holder as its parent. Its
    // gravity is turned off so that it doesn't drop from the stand, and with its ordering off as
    // well, neither of its two components orders it.
    if (display.preset) {
      piece->m_CurrentMount = holder;
      piece->transform()->SetParent(holder->transform());
      gravity->m_UseGravity = false;
      gravity->m_CanOrder = false;
    }
    x += kHolderGap;
  }
}

// A shelf of folded fans: a taken fan unfolds its blade and leaves the next one.
void Fans(Workbench& bench, Transform* floor, float top) {
  // The limiter sits on the shelf and the fan is the shelf's child, placed at the shelf's own
  // origin. Only one fan is built here; m_MaxCount is 5. The blade is made inactive, so the fan
  // starts folded.
  GameObject* shelf = bench.Object("FanShelf", floor, {kFansX, top, 0});
  shelf->AddComponent<ObjectInstanceLimiter>()->m_MaxCount = 5;
  auto* fan = PropParts::Standing<ExpandedInstance>(bench, shelf->transform(), "Fan", {}, {0.15f, 0.4f},
                                                    Color(0.5f, 0.3f, 0.6f, 1), kFashionFloor);
  fan->m_CanOrder = false;  // its gravity object orders it
  fan->m_ResetRotation = true;
  bench.Flat("FanBlade", fan->transform(), {0, 0.6f, -0.01f}, {4, 0.6f}, Color(0.8f, 0.6f, 0.9f, 1))->SetActive(false);
  auto* gravity = fan->gameObject()->AddComponent<GravityObject>();
  gravity->m_PFloor = kFashionFloor;
  gravity->m_UseGravity = false;  // held on the shelf until taken
}

}  // namespace

// The two floors are tested separately, and any other index adds nothing. The bin and broom get no
// shelf from here, so kShelfTop has to agree with the shelf they stand on.
void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index == kKitchenFloor) {
    RecyclingBin(bench, floor, groundTop + kShelfTop);
    Broom(bench, floor, groundTop + kShelfTop);
    DoorsAndLamp(bench, floor, groundTop);
  }
  if (index == kFashionFloor) {
    const float top = groundTop + KitchenParts::kWorktopHeight;
    // The props on this worktop start at x = -10.5 with the first flag and end at -6 with the
    // fans, inside the -11.5 and -5 given here. Moving a prop past either number needs a wider
    // worktop.
    KitchenParts::Worktop(bench, floor, "DisplayShelf", -11.5f, -5, groundTop);
    Flags(bench, floor, top);
    Jewellery(bench, floor, top);
    Fans(bench, floor, top);
  }
}

}  // namespace SmallPropsContent
