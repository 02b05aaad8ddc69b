/*
 * Furnishes one floor with instruments, stage lights, balls and toys, and writes the manifests for
 * the sounds, the material and the controller they load. Small templates set up the common part of
 * an item: Held for what is carried, Instrument on top of it for what also plays, Stand for what
 * stays in place while a character snaps to it. The builders then add what is special, often as
 * named children or tags by which the game's components find their parts. Manifests and the
 * builders meet at resource paths, so the two must use the same names.
 */
#include "tools/content/MusicAndSportContent.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/GravityObject.hpp"
#include "game/InertableObject.hpp"
#include "game/Rotate.hpp"
#include "game/Snapper.hpp"
#include "game/props/BacketBall.hpp"
#include "game/props/BaseBallGlove.hpp"
#include "game/props/Circle.hpp"
#include "game/props/ClapperMount.hpp"
#include "game/props/DiscoBallClick.hpp"
#include "game/props/Drums2.hpp"
#include "game/props/InstrumentMount.hpp"
#include "game/props/JumpRopeHolder.hpp"
#include "game/props/LightsClick.hpp"
#include "game/props/Microphone2.hpp"
#include "game/props/RopeJump.hpp"
#include "game/props/RotateOnGroundHockey.hpp"
#include "game/props/SkateRide.hpp"
#include "game/props/Synthesizer.hpp"
#include "game/props/SynthesizerCollider.hpp"
#include "game/props/Trampoline.hpp"
#include "game/props/Violin.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tools/content/CharacterContent.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace MusicAndSportContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::ordered_json;

// Goes into the manifest of each tune and each voice, so they are all declared equally long.
constexpr float kMusicSeconds = 4;
constexpr std::string_view kDiscoMaterial = "Game/Materials/DiscoBall";
// The names that get a voice manifest; VoicePath accepts any name, so a character added elsewhere
// needs an entry here as well.
constexpr std::array<std::string_view, 7> kVoices{"Boy", "Girl", "Mum", "Dad", "Grandma", "Grandpa", "Dog"};
// Instrument loads its tune by the name of its object, so renaming a held instrument means
// renaming its entry here.
constexpr std::array<std::string_view, 7> kTunes{"Trumpet", "Clapper",  "Violin",    "Xylophone",
                                                 "Drums",   "Keyboard", "Tambourine"};
// The state the characters take at an instrument, in the body controller.
constexpr std::string_view kPlaying = "Playing";
// Players stand on a riser this high at the push-out stands; pushed out, they land on the ground.
constexpr float kRiser = PushOutInstrument::kPushDistance;
// An item worn at a hand bone (world scale 3.92) keeps about its size on the floor.
constexpr float kWornScale = 1 / 4.4f;

// Indented by two, with a line end at the close, as the files are written to disk.
std::string Text(const Json& manifest) { return manifest.dump(2) + "\n"; }

// Gives the path as Load takes it, without prefix or extension: Game/Sounds/Music/Drums for the
// drums.
std::string TunePath(std::string_view tune) { return "Game/Sounds/Music/" + std::string(tune); }

Engine::AudioClip* Clip(const std::string& path) { return Engine::Resources::Load<Engine::AudioClip>(path); }

Engine::AudioClip* Sound(SoundType type) { return Clip(GameManifests::SoundPath(type)); }

// A source that stays silent until a script plays it. Without a clip it is an empty player, which
// suits instruments that hold their music and click sounds in fields of their own; the toys
// instead get their looping clip here.
Engine::AudioSource* Source(GameObject* object, Engine::AudioClip* clip = nullptr, bool loop = false) {
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = clip;
  source->loop = loop;
  return source;
}

// The circle, the rope and the trampoline share this controller, so a parameter added for one of
// them exists for the others too.
Engine::Animator* ToysAnimator(GameObject* object) {
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(Engine::Resources::Load<Engine::AnimatorController>(kToysController));
  return animator;
}

// Emits from the start unless the caller stops it. The callers do so in two ways, by turning the
// emission off or by deactivating the whole object, and the returned pointer serves both. With 25
// a second and a life of 0.6 seconds, about 15 are alive at once.
Engine::ParticleSystem* Sparkles(Workbench& bench, Transform* parent, const std::string& name, Vector3 at,
                                 Color color) {
  auto* particles = bench.Object(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  particles->main.startLifetime = Engine::MinMaxCurve(0.6f);
  particles->main.startColor = Engine::MinMaxGradient(color);
  particles->emission.rateOverTime = Engine::MinMaxCurve(25.0f);
  return particles;
}

// A held item: what it is, where it goes and its worn pose from its size.
template <class T>
T* Held(Workbench& bench, Transform* floor, const std::string& name, Vector3 at, Vector2 size, Color color,
        MountType type) {
  auto* item = PropParts::Standing<T>(bench, floor, name, at, size, color, kFloor);
  item->m_Type = type;
  // The size times 1 / 4.4, seen at a bone of 3.92, is about 0.89 of the floor size: the glove's
  // 0.35 becomes 0.08 here and about 0.31 in the hand.
  item->m_Scale = {size.x * kWornScale, size.y * kWornScale, 1};
  // A default just in front of the bone; callers with another pose overwrite it after this
  // returns.
  item->m_Position = {0, -0.03f, -0.03f};
  item->m_PickSound = SoundType::PickHand;
  return item;
}

// Adds the playing part to a held item. The name does double duty as object name and tune, so it
// must be listed in kTunes. The source gets no clip because the music and the click are separate
// fields that share one player.
template <class T>
T* Instrument(Workbench& bench, Transform* floor, const std::string& name, float x, float groundTop, Vector2 size,
              Color color) {
  T* instrument = Held<T>(bench, floor, name, {x, groundTop, 0}, size, color, MountType::Instrument);
  instrument->m_HandType = MountToOtherHand::HandType::Right;
  instrument->m_AnimationStateName = std::string(kPlaying);
  instrument->m_Emotion = ExpressionType::Laugh;
  instrument->m_MusicSound = Clip(TunePath(name));
  instrument->m_ClickSound = Sound(SoundType::PickPlastic);
  instrument->m_Source = Source(instrument->gameObject());
  return instrument;
}

// Three instruments at steps of 0.6, each at most 0.5 wide, so they do not overlap on the floor.
void HeldInstruments(Workbench& bench, Transform* floor, float groundTop) {
  Instrument<InstrumentMount>(bench, floor, "Trumpet", -6.6f, groundTop, {0.5f, 0.3f}, Color(0.95f, 0.8f, 0.2f, 1));
  // The second half is its first child.
  auto* clapper =
      Instrument<ClapperMount>(bench, floor, "Clapper", -6, groundTop, {0.3f, 0.4f}, Color(0.6f, 0.35f, 0.2f, 1));
  // In the clapper's own units, where 1 × 1 is the size of the first half. It has to be made
  // before any other child to stay the first.
  bench.Flat("Half", clapper->transform(), {0.6f, 0, -0.01f}, {1, 1}, Color(0.7f, 0.45f, 0.25f, 1));
  clapper->m_MountPosition = {0, -0.02f, -0.02f};
  clapper->m_MountRotation = {0, 0, 20};
  auto* violin =
      Instrument<Violin>(bench, floor, "Violin", -5.4f, groundTop, {0.3f, 0.6f}, Color(0.55f, 0.25f, 0.1f, 1));
  // Named by the constant that Violin itself declares, so both sides keep one spelling. It starts
  // hidden, and the pose for it is stored below.
  bench
      .Flat(std::string(Violin::kStick), violin->transform(), {0.8f, 0.2f, -0.01f}, {0.2f, 1.2f},
            Color(0.9f, 0.85f, 0.7f, 1))
      ->SetActive(false);
  violin->m_StickTransform = {{0, 0, -0.03f}, {0, 0, 60}, {0.01f, 0.12f, 1}};
}

// A standing instrument on the ground whose players stand at `offset` from its centre.
template <class T>
T* Stand(Workbench& bench, Transform* floor, const std::string& name, float x, float groundTop, Vector2 size,
         Color color, Vector3 offset, Engine::AudioClip* music) {
  GameObject* object = PropParts::Box(bench, floor, name, {x, groundTop, 0}, size, color);
  // The trigger is 0.6 wider and 1 taller than the picture, so that a character beside or above it
  // is still inside: 0.8 × 0.4 becomes 1.4 × 1.4.
  PropParts::KinematicTrigger(object, {size.x + 0.6f, size.y + 1});
  auto* stand = object->AddComponent<T>();
  stand->m_PFloor = kFloor;
  stand->m_CanOrder = false;
  // Restricts snapping to characters; without the tag in this list a character would not match.
  stand->m_SnapTags = {std::string(CharacterContent::kCharacterTag)};
  stand->m_StateName = std::string(kPlaying);
  stand->m_Emotion = ExpressionType::Smile;
  stand->m_MyOffset = offset;
  stand->m_MusicSound = music;
  stand->m_ClickSound = Sound(SoundType::PickWood);
  // An empty player, as with the held instruments, since the music and the click are handed over
  // separately. The microphone passes no music.
  stand->m_Source = Source(object);
  return stand;
}

void StandingInstruments(Workbench& bench, Transform* floor, float groundTop) {
  // The xylophone's player stands on the ground beside it.
  Stand<InstrumentSnapper>(bench, floor, "Xylophone", -4.4f, groundTop, {0.8f, 0.4f}, Color(0.3f, 0.6f, 0.9f, 1),
                           {0.5f, -0.2f, 0}, Clip(TunePath("Xylophone")));
  // The drums are as tall as the riser, so half of it above the centre is their top edge, and the
  // player stands at groundTop + kRiser. The same sum is used for the microphone.
  auto* drums = Stand<Drums2>(bench, floor, "Drums", -3.2f, groundTop, {0.9f, kRiser}, Color(0.8f, 0.2f, 0.2f, 1),
                              {0, kRiser / 2, 0.05f}, Clip(TunePath("Drums")));
  drums->m_IsCharacterReleaseMountedObj = true;
  // The stick itself stays unscaled and its picture, with the size, is a child. The scale applied
  // in the hand can then replace the stick's own without distorting the picture.
  for (const char* name : {"Stick1", "Stick2"}) {
    GameObject* stick = bench.Object(name, drums->transform(), Drums2::kStickRest);
    bench.Flat("Look", stick->transform(), {}, {0.05f, 0.4f}, Color(0.9f, 0.85f, 0.7f, 1));
  }
  // The hand bone's world scale is 3.92: a quarter keeps the sticks' size.
  const TransformStruct stick{{0, 0, -0.01f}, {0, 0, 150}, {0.25f, 0.25f, 1}};
  // Both sticks take the same pose because each is relative to its own hand: 0.25 × 3.92 is 0.98,
  // almost the size at rest.
  drums->m_Stick1Transform = stick;
  drums->m_Stick2Transform = stick;

  // The stand gets two components, this one for the player who snaps to it and Microphone2 further
  // down, and both are given the same floor and kept out of ordering.
  auto* microphone = Stand<PushOutInstrument>(bench, floor, "Microphone", -2.1f, groundTop, {0.5f, kRiser},
                                              Color(0.3f, 0.3f, 0.35f, 1), {0, kRiser / 2, 0.05f}, nullptr);
  GameObject* object = microphone->gameObject();
  object->set_tag("Microphone");
  // Shrinks from 1.15 to normal size, so a finished pulse leaves the microphone as it was. It is
  // disabled here to keep it from running at the start.
  auto* pulse = object->AddComponent<TweenScale>();
  pulse->from = {1.15f, 1.15f, 1};
  pulse->to = Vector3::one;
  pulse->duration = 0.3f;
  pulse->ignoreTimeScale = false;
  pulse->set_enabled(false);
  // The child's name is the constant from Microphone2; only the emission is off, so the object
  // stays active and can be found and switched on.
  Sparkles(bench, object->transform(), std::string(Microphone2::kParticle), {0, 0.4f, -0.1f}, Color(1, 0.9f, 0.4f, 1))
      ->emission.enabled = false;
  auto* stand = object->AddComponent<Microphone2>();
  stand->m_PFloor = kFloor;
  stand->m_CanOrder = false;
}

void Keyboard(Workbench& bench, Transform* floor, float groundTop) {
  // The size is named because the ends of the key range below are worked out from it.
  constexpr Vector2 kKeys{1.6f, 0.4f};
  GameObject* keyboard =
      PropParts::Box(bench, floor, "Keyboard", {-0.5f, groundTop + 2.4f, 0.3f}, kKeys, Color(0.95f, 0.95f, 0.95f, 1));
  keyboard->AddComponent<SynthesizerCollider>();
  // Here the clip is put into the source directly, as Synthesizer is given no music field in this
  // function.
  Source(keyboard, Clip(TunePath("Keyboard")));
  auto* synthesizer = keyboard->AddComponent<Synthesizer>();
  synthesizer->m_PFloor = kFloor;
  synthesizer->m_CanOrder = false;
  // The two markers bound the keys 0.05 inside the edges, at -0.75 and 0.75 for a width of 1.6.
  // They are children, so they move along with the keyboard.
  synthesizer->m_Lowest = bench.Object("Lowest", keyboard->transform(), {-kKeys.x / 2 + 0.05f, 0, 0})->transform();
  synthesizer->m_Highest = bench.Object("Highest", keyboard->transform(), {kKeys.x / 2 - 0.05f, 0, 0})->transform();
}

void Lights(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* disco = PropParts::Box(bench, floor, "DiscoBall", {-4, groundTop + 6.5f, 0.5f}, {0.6f, 0.6f},
                                     Color(0.8f, 0.8f, 0.85f, 1));
  // The turning part is a child separate from the clickable box. Its material, the spots and the
  // rotation hang on this one object, so switching it affects them together while the box stays
  // clickable.
  GameObject* ball = bench.Object("Ball", disco->transform());
  ball->AddComponent<Rotate>()->m_SpeedY = 90;
  // The path must have its material manifest, which Manifests writes under the same constant.
  ball->AddComponent<Engine::MeshRenderer>()->set_sharedMaterial(
      Engine::Resources::Load<Engine::Material>(kDiscoMaterial));
  // Spots at -1.5, 0 and 1.5 below the ball, with green rising from 0.3 over 0.6 to 0.9. As
  // children of the ball they turn with it.
  for (int32_t i = 0; i < 3; ++i)
    bench.Flat("Spot" + std::to_string(i), ball->transform(), {-1.5f + 1.5f * static_cast<float>(i), -1.5f, 0.1f},
               {0.4f, 0.4f}, Color(1, 0.3f + 0.3f * static_cast<float>(i), 0.6f, 0.6f));
  auto* switcher = disco->AddComponent<DiscoBallClick>();
  switcher->m_PFloor = kFloor;
  switcher->m_CanOrder = false;
  // The click component gets the child and not its own object; deactivating its own object would
  // also take away the collider to click on.
  switcher->m_Light = ball;
  switcher->m_EnabledColor = Color(1, 0.4f, 0.9f, 1);
  switcher->m_DisabledColor = Color(0.5f, 0.5f, 0.55f, 1);

  GameObject* stage =
      PropParts::Box(bench, floor, "StageLight", {-9, groundTop + 7, 0.5f}, {0.5f, 0.4f}, Color(0.2f, 0.2f, 0.2f, 1));
  GameObject* lamp = bench.Object("Lamp", stage->transform());
  // The ray first: the light switches its lamp's first child.
  bench.Flat("Ray", lamp->transform(), {0, -2, 0.1f}, {1.2f, 4}, Color(1, 1, 0.7f, 0.35f));
  // Swings the lamp between -25 and 25 degrees and back. The ray is 4 long with its centre 2 below
  // the lamp, so its upper end is at the pivot and the beam turns about the lamp.
  auto* sweep = lamp->AddComponent<TweenRotation>();
  sweep->from = {0, 0, -25};
  sweep->to = {0, 0, 25};
  sweep->style = PropertyTween::Style::PingPong;
  sweep->duration = 2;
  sweep->ignoreTimeScale = false;
  auto* light = stage->AddComponent<LightsClick>();
  light->m_Light = lamp;
  light->m_PFloor = kFloor;
  light->m_CanOrder = false;
}

void Hoop(Workbench& bench, Transform* floor, float groundTop) {
  // The hoop is an empty root with a trigger for the ball; the pictures hang below it in parts
  // that can bounce without scaling the trigger.
  GameObject* hoop = bench.Object("BasketballHoop", floor, {5, groundTop + 3.2f, 0.2f});
  PropParts::KinematicTrigger(hoop, {0.9f, 0.6f});
  // Lies slightly below the middle of the trigger, under the name that BacketBall declares for it.
  bench.Object(std::string(BacketBall::kTarget), hoop->transform(), {0, -0.2f, -0.05f});
  // The basket and the net are unscaled holders with their pictures as children. The tween below
  // ends at a scale of 1, which would overwrite the size of a flat if it sat on the picture
  // itself.
  GameObject* basket = bench.Object("Basketball2", hoop->transform(), {0, 0.5f, 0.05f});
  bench.Flat("Board", basket->transform(), {}, {1.2f, 0.9f}, Color(0.95f, 0.95f, 0.95f, 1));
  GameObject* net = bench.Object("BasketballNet", basket->transform(), {0, -0.7f, -0.1f});
  bench.Flat("Net", net->transform(), {}, {0.6f, 0.4f}, Color(0.9f, 0.9f, 0.9f, 0.8f));
  // The net is a child of the basket, so when both tweens run at once their scales multiply, up to
  // 1.1 × 1.1 = 1.21 for the net.
  for (GameObject* part : {basket, net}) {
    auto* bounce = part->AddComponent<TweenScale>();
    bounce->from = {1.1f, 1.1f, 1};
    bounce->to = Vector3::one;
    bounce->duration = 0.3f;
    bounce->method = PropertyTween::Method::BounceOut;
    bounce->ignoreTimeScale = false;
    bounce->set_enabled(false);
  }
  // Added last, when the target, the basket and the net are already in place below the hoop.
  hoop->AddComponent<BacketBall>();
}

// One size gives both width and height, which keeps the ball round. The bouncing fall method is
// set for balls alone among the props built here.
GravityObject* Ball(Workbench& bench, Transform* floor, const std::string& name, float x, float groundTop, float size,
                    Color color) {
  auto* ball = PropParts::Standing<GravityObject>(bench, floor, name, {x, groundTop, 0}, {size, size}, color, kFloor);
  ball->m_PickSound = SoundType::Ball1;
  ball->m_DropSound = SoundType::Ball4;
  ball->m_FallMethod = PropertyTween::Method::BounceOut;
  return ball;
}

void Toys(Workbench& bench, Transform* floor, float groundTop) {
  auto* glove = Held<BaseBallGlove>(bench, floor, "Glove", {7.65f, groundTop, 0}, {0.35f, 0.35f},
                                    Color(0.6f, 0.35f, 0.15f, 1), MountType::LeftHand);
  glove->m_Rotation = {0, 0, 10};

  auto* circle = Held<Circle>(bench, floor, "HoopToy", {10.4f, groundTop, 0}, {0.9f, 0.9f}, Color(1, 0.5f, 0.1f, 1),
                              MountType::Body);
  // Replaces the default from Held: worn around the body, the hoop sits higher than an item in a
  // hand.
  circle->m_Position = {0, 0.2f, -0.03f};
  circle->m_DropSound = SoundType::DropPlastic;
  // Loops, but does not start by itself, as Source turns off playing on awake.
  Source(circle->gameObject(), Sound(SoundType::CircleSpin), true);
  ToysAnimator(circle->gameObject());

  // The name is also what the hook below looks for, in m_SnapName.
  auto* rope = Held<RopeJump>(bench, floor, "JumpRope", {12.2f, groundTop + 0.8f, 0}, {0.7f, 0.2f},
                              Color(0.2f, 0.8f, 0.4f, 1), MountType::Body);
  rope->m_Position = {0, 0.3f, -0.03f};
  rope->m_LockAnimation = true;
  Source(rope->gameObject(), Sound(SoundType::JumperLoop), true);
  ToysAnimator(rope->gameObject());
  // Here the whole objects are inactive, not just their emission, so a script has to activate the
  // object to show the sparkles.
  for (const char* name : {RopeJump::kParticle1.data(), RopeJump::kParticle2.data()})
    Sparkles(bench, rope->transform(), name, {0, -0.5f, -0.05f}, Color(0.6f, 1, 0.6f, 1))
        ->gameObject()
        ->SetActive(false);
  // The counterpart to the holder on the hook: the rope is what snaps, the hook is where it goes.
  rope->gameObject()->AddComponent<Snapper>()->m_PFloor = kFloor;

  // Hangs at 2.3 above the ground, to the right of the rope, which lies at 12.2.
  GameObject* hook = PropParts::Box(bench, floor, "RopeHook", {13.3f, groundTop + 2.3f, 0.3f}, {0.2f, 0.2f},
                                    Color(0.5f, 0.5f, 0.5f, 1));
  PropParts::KinematicTrigger(hook, {1, 1});
  auto* holder = hook->AddComponent<JumpRopeHolder>();
  holder->m_PFloor = kFloor;
  holder->m_CanOrder = false;
  // Must equal the name given to the rope above; renaming one alone leaves the hook without a
  // match.
  holder->m_SnapName = "JumpRope";
  // Lets the rope hang 0.2 below the hook's centre.
  holder->m_MyOffset = {0, -0.2f, 0};
}

void TrampolineProp(Workbench& bench, Transform* floor, float groundTop) {
  // It stands on the first ledge.
  GameObject* object =
      PropParts::Box(bench, floor, "Trampoline", {0.6f, groundTop + 1.5f, 0}, {1, 0.3f}, Color(0.2f, 0.3f, 0.8f, 1));
  // Reaches well beyond the 1 × 0.3 picture, so a character dropped a little above the trampoline
  // is still caught.
  PropParts::KinematicTrigger(object, {1.4f, 1.6f});
  ToysAnimator(object);
  for (const char* name : {Trampoline::kParticle1.data(), Trampoline::kParticle2.data()})
    Sparkles(bench, object->transform(), name, {0, 0.2f, -0.1f}, Color(0.5f, 0.7f, 1, 1))
        ->gameObject()
        ->SetActive(false);
  auto* trampoline = object->AddComponent<Trampoline>();
  trampoline->m_PFloor = kFloor;
  trampoline->m_CanOrder = false;
  trampoline->m_SnapTags = {std::string(CharacterContent::kCharacterTag)};
  // The state's name in the characters' animation; the toys' controller has a parameter of the
  // same name, so a change here should be checked against both.
  trampoline->m_StateName = "Jumping";
  trampoline->m_Emotion = ExpressionType::Laugh;
  // Half of the height of 0.3, so the character stands on the upper edge.
  trampoline->m_MyOffset = {0, 0.15f, 0};
}

void Skateboard(Workbench& bench, Transform* floor, float groundTop) {
  // One object plays two parts: a prop that can be picked up and thrown, and, through the snapper
  // added below, a seat for a character.
  auto* board = PropParts::Standing<InertableObject>(bench, floor, "Skateboard", {14.4f, groundTop, 0}, {0.8f, 0.15f},
                                                     Color(0.9f, 0.2f, 0.5f, 1), kFloor);
  board->m_PickSound = SoundType::PickPlastic;
  board->m_DropSound = SoundType::DropSkate;
  GameObject* object = board->gameObject();
  // In the board's own units: 1.2 × 0.8 is 0.96 wide and 4 × 0.15 is 0.6 high, since a board this
  // flat needs a tall factor to reach a rider above it.
  PropParts::KinematicTrigger(object, {1.2f, 4});
  auto* seat = object->AddComponent<AnimationSnapper>();
  seat->m_PFloor = kFloor;
  seat->m_CanOrder = false;
  seat->m_SnapTags = {std::string(CharacterContent::kCharacterTag)};
  seat->m_StateName = "SkateRide";
  // Half of the board's height of 0.15, given in world units and not in the board's own.
  seat->m_MyOffset = {0, 0.075f, 0};
  object->AddComponent<SkateRide>()->m_PFloor = kFloor;
  // Stays an active object with its emission off, like the microphone's, under the name SkateRide
  // declares.
  Sparkles(bench, object->transform(), std::string(SkateRide::kParticle), {0, -0.5f, -0.1f}, Color(1, 1, 1, 0.8f))
      ->emission.enabled = false;
}

void Puck(Workbench& bench, Transform* floor, float groundTop) {
  auto* puck = PropParts::Standing<GravityObject>(bench, floor, "Puck", {6.85f, groundTop, 0}, {0.3f, 0.1f},
                                                  Color(0.1f, 0.1f, 0.1f, 1), kFloor);
  // Layer numbers turned into mask bits, so that they can be combined.
  constexpr int32_t kGroundBit = 1 << ProjectBuilder::kGroundLayer, kSlopeBit = 1 << ProjectBuilder::kSlopeLayer;
  // The puck may land on the ground and on the slope, while the component below is given the slope
  // bit alone, so its tilt is taken from the slope and not from level ground.
  puck->m_Mask = kGroundBit | kSlopeBit;
  puck->m_DropSound = SoundType::DropPlastic;
  // It keeps its tilt on the slope.
  auto* landing = puck->gameObject()->AddComponent<RotateOnGroundHockey>();
  landing->m_LayerMask = kSlopeBit;
  landing->m_PFloor = kFloor;
}

}  // namespace

// Describes the resources that the builders load by path: a sound for each tune and voice, the
// disco ball's material and the toys' controller. A resource added to a builder needs its manifest
// here too.
void Manifests(ContentSet& set) {
  // One description serves all tunes and voices, so they differ by path only.
  Json clip = {{"length", kMusicSeconds}, {"frequency", 44100}, {"channels", 1}};
  for (std::string_view tune : kTunes) set.Add("Resources/" + TunePath(tune) + ".audio.json", Text(clip));
  for (std::string_view voice : kVoices) set.Add("Resources/" + VoicePath(voice) + ".audio.json", Text(clip));
  set.Add("Resources/" + std::string(kDiscoMaterial) + ".mat.json", Text({{"shader", "Sprites/Default"}}));
  // The parameters are switches that keep their value until set again, unlike the triggers of the
  // kitchen's scoop.
  auto parameter = [](std::string_view name) { return Json{{"name", name}, {"type", "Bool"}}; };
  Json toys;
  toys["parameters"] = {parameter("InHands"), parameter("OnGround"), parameter("Jumping")};
  // A single looping state without transitions: scripts can set the three parameters, and the
  // animator stays in Rest whatever their values.
  toys["layers"] = {{{"name", "Base Layer"}, {"states", {{{"name", "Rest"}, {"length", 1}, {"loop", true}}}}}};
  set.Add("Resources/" + std::string(kToysController) + ".controller.json", Text(toys));
}

// Outside the unnamed namespace, so other builders can load a voice by the same path that
// Manifests writes it under.
std::string VoicePath(std::string_view character) { return "Game/Sounds/Voices/" + std::string(character); }

// Adds its props for kFloor and does nothing for another index. The calls are independent of one
// another, as the parts that refer to each other, such as the rope and its hook, are built within
// one function.
void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kFloor) return;
  HeldInstruments(bench, floor, groundTop);
  StandingInstruments(bench, floor, groundTop);
  Keyboard(bench, floor, groundTop);
  Lights(bench, floor, groundTop);
  Hoop(bench, floor, groundTop);
  // Lies 0.8 to the left of the hoop at 5, so the two belong together when either is moved.
  Ball(bench, floor, "Basketball", 4.2f, groundTop, 0.4f, Color(0.95f, 0.5f, 0.1f, 1));
  Ball(bench, floor, "Baseball", 7.25f, groundTop, 0.25f, Color(0.95f, 0.95f, 0.9f, 1));
  Toys(bench, floor, groundTop);
  TrampolineProp(bench, floor, groundTop);
  Skateboard(bench, floor, groundTop);
  Puck(bench, floor, groundTop);
}

}  // namespace MusicAndSportContent
