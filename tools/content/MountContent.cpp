/*
 * Puts wearable and holdable props on the shop, fashion and music floors. Build picks one floor's
 * function by index, and that function makes each prop standing in the scene and then, mostly
 * through Mount, stores the pose it takes once worn. A prop therefore has two sizes: the one it
 * has on the floor and a smaller one relative to the bone it is worn on. Notes go their own way
 * through Note, which other builders can call too.
 */
#include "tools/content/MountContent.hpp"

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/BeardMount.hpp"
#include "game/CustomArmsUpMount.hpp"
#include "game/GlassesMount.hpp"
#include "game/HoldingObject.hpp"
#include "game/JeweleryMount.hpp"
#include "game/MountRefactor.hpp"
#include "game/MountToOtherHand.hpp"
#include "game/ObjectBottom.hpp"
#include "game/ShoeMount.hpp"
#include "game/props/MoneyMountOnly.hpp"
#include "game/props/ShopCart.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace MountContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// Compared with the index given to Build and also stored as m_PFloor in the props, so a prop's
// floor number and the floor it is built under must stay the same.
constexpr int32_t kShopFloor = 0, kFashionFloor = 1, kMusicFloor = 2;
// The first ledge's top on every floor, where the fashion floor shows its hats.
constexpr float kLedgeHeight = 1.5f;
constexpr float kShoeScale = ShoeMount::kCharacterScale;

// The worn pose: local to the bone, whose world scale is the character's 3.92.
template <class T>
T* Mount(T* item, MountType type, Vector3 position, Vector3 scale, ExpressionType emotion = ExpressionType::Neutral) {
  // Fills in the fields the mounts share and returns the item so that the caller can go on with
  // those of its own type. The scale shrinks by the bone's: the teddy's 0.11 × 3.92 is about 0.43,
  // close to its 0.45 on the floor. The rotation is left alone, and the pick sound is overwritten,
  // so another sound has to be set after this call.
  item->m_Type = type;
  item->m_Position = position;
  item->m_Scale = scale;
  item->m_Emotion = emotion;
  item->m_PickSound = SoundType::PickHand;
  return item;
}

// The bag: held up in a hand, its handle swings up while carried; what a hand holding it is given
// goes onto its inner line.
void ShopBag(Workbench& bench, Transform* floor, float groundTop) {
  // The bag's 0.15 at a bone of 3.92 is about 0.59, nearly its 0.6 on the floor.
  auto* bag = Mount(PropParts::Standing<ArmsUpMount>(bench, floor, "ShopBag", {-2.5f, groundTop, 0}, {0.6f, 0.6f},
                                                     Color(0.9f, 0.4f, 0.2f, 1), kShopFloor),
                    MountType::RightHand, {0, 0.12f, 0.02f}, {0.15f, 0.15f, 1});
  // A child of the bag, placed and sized in the bag's units, so it follows the bag into the hand
  // and shrinks with it.
  GameObject* handle =
      bench.Flat("ShopBagHolder", bag->transform(), {0, 0.6f, 0}, {0.6f, 0.2f}, Color(0.5f, 0.2f, 0.1f, 1));
  auto* swing = handle->AddComponent<TweenRotation>();
  swing->duration = 0.3f;
  swing->ignoreTimeScale = false;
  // Starts disabled so that the handle hangs still until the tween is enabled. Its end angles are
  // not set here.
  swing->set_enabled(false);
  GameObject* inside = bench.Object("Inside", bag->transform(), {0, 0.2f, 0});
  // The trigger belongs to a child of the bag, apart from the collider of the bag itself, so the
  // inner line can be told from the bag.
  PropParts::KinematicTrigger(inside, {0.8f, 0.6f});
  inside->AddComponent<HoldingObject>()->m_Width = 0.5f;
  bag->gameObject()->AddComponent<ShopCart>()->m_PFloor = kShopFloor;
}

// Notes that stack on the first one they are dropped on.
void Notes(Workbench& bench, Transform* floor, float groundTop) {
  // The notes stand at 9.3, 10.1 and 10.9; being 0.6 wide, they leave gaps of 0.2 and do not start
  // out stacked.
  for (int32_t i = 0; i < 3; ++i)
    Note(bench, floor, "Note" + std::to_string(i + 1), {9.3f + 0.8f * static_cast<float>(i), groundTop, 0});
}

void Shop(Workbench& bench, Transform* floor, float groundTop) {
  // The props on this floor are placed at groundTop, with the x values keeping them apart; the
  // order of the calls does not matter.
  Mount(PropParts::Standing<MountRefactor>(bench, floor, "Teddy", {-14, groundTop, 0}, {0.45f, 0.55f},
                                           Color(0.6f, 0.4f, 0.2f, 1), kShopFloor),
        MountType::RightHand, {0, -0.04f, -0.02f}, {0.11f, 0.13f, 1}, ExpressionType::Smile);
  Mount(PropParts::Standing<ArmsUpMount>(bench, floor, "Balloon", {-13, groundTop, 0}, {0.45f, 0.6f},
                                         Color(1, 0.2f, 0.4f, 1), kShopFloor),
        MountType::RightHand, {0, -0.15f, 0.02f}, {0.11f, 0.15f, 1}, ExpressionType::Laugh);
  ShopBag(bench, floor, groundTop);
  Notes(bench, floor, groundTop);
}

// A pair of shoes: each shoe a bone of the character's scale with its sprite, split onto the legs.
void Shoes(Workbench& bench, Transform* floor, float groundTop) {
  // The 0.1 is half of the collider's height of 0.2, so the pair's underside is at groundTop +
  // 0.8.
  GameObject* pair = bench.Object("Shoes", floor, {12.5f, groundTop + 0.8f + 0.1f, 0});
  pair->AddComponent<Engine::BoxCollider2D>()->set_size({0.8f, 0.2f});
  auto* bottom = pair->AddComponent<ObjectBottom>();
  // The underside in local terms: half the collider's height below the centre. It and the width
  // repeat the collider's size, so a change to one needs the same change to the others.
  bottom->m_Center = {0, -0.1f, 0};
  bottom->m_Width = 0.8f;
  for (const char* side : {"Left", "Right"}) {
    // The first letter decides the side: Left goes to -0.2 and Right to 0.2.
    GameObject* shoe = bench.Object(side, pair->transform(), {side[0] == 'L' ? -0.2f : 0.2f, 0, 0});
    // Giving the shoe the character's scale here means that the sprite below it keeps its size
    // when the shoe moves to a leg bone of that scale.
    shoe->transform()->set_localScale({kShoeScale, kShoeScale, kShoeScale});
    bench.Flat("Sprite", shoe->transform(), {0, 0, -0.005f}, {0.07f, 0.04f}, Color(0.2f, 0.2f, 0.8f, 1));
  }
  auto* shoes = pair->AddComponent<ShoeMount>();
  // An empty position and a scale of 1, because the scale is already in the two shoes; the places
  // on the legs are set per shoe below.
  Mount(shoes, MountType::Shoes, {}, {1, 1, 1});
  shoes->m_PFloor = kFashionFloor;
  shoes->m_LeftPosition = shoes->m_RightPosition = {0, -0.01f, -0.01f};
  shoes->m_EnableSlide = true;
}

void Fashion(Workbench& bench, Transform* floor, float groundTop) {
  const float ledge = groundTop + kLedgeHeight;
  // One pose serves both hats since they have the same size; a hat of another size needs a scale
  // of its own.
  const Vector3 hatPose{0, 0.19f, -0.02f}, hatScale{0.1f, 0.07f, 1};
  Mount(PropParts::Standing<MountRefactor>(bench, floor, "Hat1", {-1, ledge, 0}, {0.5f, 0.35f},
                                           Color(0.2f, 0.2f, 0.25f, 1), kFashionFloor),
        MountType::Hat, hatPose, hatScale, ExpressionType::Smile);
  Mount(PropParts::Standing<MountRefactor>(bench, floor, "Hat2", {0, ledge, 0}, {0.5f, 0.35f},
                                           Color(0.9f, 0.8f, 0.1f, 1), kFashionFloor),
        MountType::Hat, hatPose, hatScale, ExpressionType::Wow);
  // The eyes are a flat of 0.1 × 0.025: the glasses' pose is in its units.
  Mount(PropParts::Standing<GlassesMount>(bench, floor, "Glasses", {1, ledge, 0}, {0.5f, 0.15f},
                                          Color(0.1f, 0.1f, 0.1f, 1), kFashionFloor),
        MountType::Glasses, {0, 0, -0.5f}, {1.3f, 1.5f, 1});
  // The mouth is scaled 0.06.
  auto* beard = Mount(PropParts::Standing<BeardMount>(bench, floor, "Beard", {11.5f, groundTop + 0.8f, 0}, {0.4f, 0.3f},
                                                      Color(0.45f, 0.3f, 0.2f, 1), kFashionFloor),
                      MountType::Beard, {0, -0.6f, -0.3f}, {1.7f, 1.3f, 1}, ExpressionType::Laugh);
  // Set after Mount, which fills in only the shared fields; of the props here, the beard alone has
  // a mount sound.
  beard->m_HasMountSound = true;
  beard->m_SoundType = SoundType::WearClothes;
  Shoes(bench, floor, groundTop);
  auto* necklace = Mount(PropParts::Standing<JeweleryMount>(bench, floor, "Necklace", {-12, groundTop, 0},
                                                            {0.4f, 0.15f}, Color(1, 0.85f, 0.2f, 1), kFashionFloor),
                         MountType::Necklace, {0, 0, -0.03f}, {0.1f, 0.04f, 1}, ExpressionType::Wow);
  GameObject* sparkle = bench.Object("Particle", necklace->transform());
  auto* particles = sparkle->AddComponent<Engine::ParticleSystem>();
  // At 30 particles a second living half a second each, about 15 are visible at a time. The
  // emission is not switched off, unlike that of the kitchen's emitters.
  particles->main.startLifetime = Engine::MinMaxCurve(0.5f);
  particles->main.startColor = Engine::MinMaxGradient(Color(1, 1, 0.7f, 1));
  particles->emission.rateOverTime = Engine::MinMaxCurve(30.0f);
  Mount(PropParts::Standing<MountRefactor>(bench, floor, "Cape", {-13.5f, groundTop, 0}, {0.5f, 0.6f},
                                           Color(0.7f, 0.1f, 0.2f, 1), kFashionFloor),
        MountType::Body, {0, 0, 0.01f}, {0.12f, 0.15f, 1}, ExpressionType::Smile);
}

void Music(Workbench& bench, Transform* floor, float groundTop) {
  auto* guitar = Mount(PropParts::Standing<MountToOtherHand>(bench, floor, "Guitar", {-13, groundTop, 0}, {0.4f, 0.8f},
                                                             Color(0.7f, 0.4f, 0.1f, 1), kMusicFloor),
                       MountType::Instrument, {0, -0.05f, -0.03f}, {0.09f, 0.18f, 1}, ExpressionType::Laugh);
  // The guitar's type tells which hand is meant, in addition to the mount type given to Mount.
  guitar->m_HandType = MountToOtherHand::HandType::Right;
  auto* racket = Mount(PropParts::Standing<CustomArmsUpMount>(bench, floor, "Racket", {8, groundTop, 0}, {0.3f, 0.7f},
                                                              Color(0.3f, 0.7f, 0.9f, 1), kMusicFloor),
                       MountType::RightHand, {0, -0.12f, 0.02f}, {0.07f, 0.16f, 1});
  // A second pose beside the one from Mount: the scale is the same 0.07 × 0.16, so the racket
  // keeps its size and only its place and its tilt of -20 degrees differ.
  racket->m_CPosition = {0.02f, 0.1f, -0.02f};
  racket->m_CRotation = {0, 0, -20};
  racket->m_CScale = {0.07f, 0.16f, 1};
  Mount(PropParts::Standing<MountRefactor>(bench, floor, "Box", {9.5f, groundTop, 0}, {0.6f, 0.5f},
                                           Color(0.8f, 0.7f, 0.5f, 1), kMusicFloor),
        MountType::BothHands, {-0.05f, 0, -0.03f}, {0.14f, 0.12f, 1});
}

}  // namespace

// Makes a note that both carries and accepts the tag "Money", which is what lets one note take
// another. The parent can be something other than the floor, but m_PFloor is the shop in either
// case.
GameObject* Note(Workbench& bench, Transform* parent, const std::string& name, Vector3 at) {
  auto* note =
      PropParts::Standing<MoneyMountOnly>(bench, parent, name, at, {0.6f, 0.3f}, Color(0.5f, 0.8f, 0.5f, 1), kShopFloor);
  GameObject* object = note->gameObject();
  object->set_tag("Money");
  PropParts::KinematicTrigger(object, {1, 1});
  // Has to match the tag set above; a note with another tag would not be among those accepted.
  note->m_AvailableTags = {"Money"};
  // The small shift, the tilt of 3 degrees and the step towards the front keep a stacked note
  // visible.
  note->m_Position = {0.05f, 0.12f, -0.01f};
  note->m_Rotation = {0, 0, 3};
  // Read from the renderer that Standing has made, so the list starts with the sprite the note
  // already shows.
  note->m_Sprites.emplace_back(object->GetComponent<Engine::SpriteRenderer>()->sprite());
  object->AddComponent<GravityObject>()->m_PFloor = kShopFloor;
  return object;
}

// An index other than 0, 1 or 2 adds nothing, so it can be called for any floor.
void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index == kShopFloor) Shop(bench, floor, groundTop);
  if (index == kFashionFloor) Fashion(bench, floor, groundTop);
  if (index == kMusicFloor) Music(bench, floor, groundTop);
}

}  // namespace MountContent
