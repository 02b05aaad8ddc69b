/*
 * Builds what the character tests share: animator data, mouth sprites and clips for the
 * expressions, the panel with its camera, and characters complete with their body parts. SetUp
 * builds the scene first, then the assets, then the panel; MakeCharacter relies on all of them, as
 * it hands out the stored controllers, sprites and clips and may parent the new object to the
 * panel. The panel and the characters are put together while inactive and switched on last, so
 * their components start with everything in place.
 */
#include "tests/game/CharacterTestScene.hpp"

#include <memory>
#include <string_view>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "game/CharacterMouth.hpp"
#include "game/MainCamera.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/TweenPositionY_NoOrder.hpp"
#include "game/UITip.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "support/EnumTraits.hpp"

namespace GameTesting {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

constexpr std::string_view kBody = R"({
  "parameters": [{"name": "SingingIndex", "type": "Int"}, {"name": "JumpingIndex", "type": "Int"},
                 {"name": "IdleIndex", "type": "Int"}, {"name": "DragPowerHorizontal", "type": "Float"},
                 {"name": "DragPowerVertical", "type": "Float"},
                 {"name": "SkateRide", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Pose"}]},
             {"name": "Moves", "states": [{"name": "Idle", "loop": true}, {"name": "Sing", "loop": true}]},
             {"name": "Actions", "states": [{"name": "None"}]},
             {"name": "Drag", "states": [{"name": "Swing", "loop": true}]},
             {"name": "RightHand", "states": [{"name": "Reach"}]},
             {"name": "LeftHand", "states": [{"name": "Reach"}]}]})";

constexpr std::string_view kEyes = R"({
  "parameters": [{"name": "Close", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Open", "loop": true}, {"name": "Close", "loop": true}],
              "transitions": [{"to": "Close", "conditions": [{"parameter": "Close", "mode": "If"}]},
                              {"from": "Close", "to": "Open", "conditions": [{"parameter": "Close", "mode": "IfNot"}]}]}]})";

// Makes one state per expression, each half a second long, whose event at time 0 calls
// SetMouthSprite with the expression's number. Names and numbers come from the enum, so a new
// member gets its state without a change here.
std::string MouthJson() {
  std::string states;
  for (const auto& [type, name] : Support::EnumTraits<ExpressionType>::members) {
    if (!states.empty()) states += ", ";
    states += R"({"name": ")" + std::string(name) +
              R"(", "length": 0.5, "events": [{"function": "SetMouthSprite", "time": 0, "int": )" +
              std::to_string(static_cast<int32_t>(type)) + "}]}";
  }
  return R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [)" + states + "]}]}";
}

Engine::AnimatorController* Controller(const std::string& path, std::string_view json) {
  std::shared_ptr<Engine::AnimatorController> controller = Engine::AnimatorController::Parse(std::string(json), path);
  Engine::Resources::provider().AddAsset(path, controller);
  return controller.get();
}

// The object at the path under the root, made with the missing objects on the way.
Transform* Path(Transform* root, std::string_view path) {
  // Existing objects are reused, so paths with a common start share it: A/B and then A/C make one
  // A with two children.
  Transform* at = root;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    Transform* next = at->Find(name);
    at = next ? next : GameObject::Create(std::string(name), at)->transform();
    // The last name has no slash. npos + 1 wraps to 0, so without the test substr would return the
    // same name again and the loop would never end, nesting one object in another.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

}  // namespace

void CharacterTest::SetUp() {
  GameTest::SetUp();
  BuildGame([](GameTestScene& s) { s.mainCamera->gameObject()->AddComponent<MainCamera>(); });
  for (const auto& [type, name] : Support::EnumTraits<ExpressionType>::members) {
    // The expression's number becomes the y of the rectangle, so a sprite shows which expression
    // it was made for.
    mouthSprites.push_back(
        Engine::Sprite::Create(nullptr, Engine::Rect(0, static_cast<float>(type), 4, 1), {0.5f, 0.5f}));
    // Neutral has no sound, but its null entry keeps the clips in step with the expressions;
    // MakeCharacter turns it into an empty list.
    if (type == ExpressionType::Neutral) {
      expressionClips.push_back(nullptr);
      continue;
    }
    float length = 0.5f + 0.1f * static_cast<float>(type);
    auto clip = std::make_shared<Engine::AudioClip>(std::string(name) + "Sound", length, 44100, 1, 22050);
    Engine::Resources::provider().AddAsset("Expressions/" + std::string(name), clip);
    expressionClips.push_back(clip.get());
  }
  bodyController_ = Controller("Tests/Body", kBody);
  mouthController_ = Controller("Tests/Mouth", MouthJson());
  eyesController_ = Controller("Tests/Eyes", kEyes);
  MakePanel();
  Step();
}

void CharacterTest::MakePanel() {
  for (const char* dock : {"GUI/Selection/Dock/Button", "GUI/UD/Dock/Up", "GUI/UD/Dock/Down"}) {
    auto* slide = scene().Dock(dock)->AddComponent<TweenAnchorPosition>();
    slide->duration = 0.3f;
    slide->set_enabled(false);
  }
  GameObject* tip = GameObject::Create("Tip", scene().Dock("GUI/Selection/Dock/Button")->transform());
  tip->AddComponent<Engine::Image>()->set_enabled(false);
  tip->AddComponent<TweenScale>()->set_enabled(false);
  tip->AddComponent<TweenAnchorPosition>()->set_enabled(false);
  tip->AddComponent<UITip>();
  GameObject* object = GameObject::Create("CharSelection", scene().root->transform());
  // Stays inactive until the rig is built and both heights are set, so the panel component starts
  // with them.
  object->SetActive(false);
  GameObject* rig = GameObject::Create("Rig", object->transform());
  rig->transform()->set_position({6, -100, 0});
  rig->SetActive(false);
  GameObject* camera = GameObject::Create("Camera", rig->transform());
  camera->transform()->set_localPosition({-6.9f, kClosedHeight, -10});
  auto* view = camera->AddComponent<Engine::Camera>();
  view->set_orthographic(true);
  view->set_orthographicSize(kPanelCameraSize);
  view->set_nearClipPlane(-50);
  view->set_depth(1);
  auto* lift = camera->AddComponent<TweenPositionY_NoOrder>();
  lift->duration = 0.3f;
  lift->set_enabled(false);
  panel = object->AddComponent<CharSelectionRefactor>();
  panel->m_ClosedHeight = kClosedHeight;
  panel->m_OpenedHeight = kOpenedHeight;
  object->SetActive(true);
}

// Makes an active character under the panel's rig or under the given floor. Unless inPanel is set,
// floor must be a valid index into scene().floors, as it is not checked. A panel character goes to
// the end of the row, so the order of the calls is the order of the places.
Character* CharacterTest::MakeCharacter(const std::string& name, Vector3 position, bool inPanel, int32_t floor) {
  Transform* parent = inPanel ? panel->transform()->Find(CharSelectionRefactor::kRig)
                              : scene().floors[static_cast<size_t>(floor)]->transform();
  GameObject* object = GameObject::Create(name, parent);
  object->SetActive(false);
  object->set_layer(Character::kIdleLayer);
  // A world position, set after the parenting, so the floor's own offset does not shift it; for a
  // panel character the row's placement below takes over.
  object->transform()->set_position(position);
  object->transform()->set_localScale(
      Vector3::one * (inPanel ? CharSelectionRefactor::kPanelScale : CharSelectionRefactor::kGameScale));
  auto* collider = object->AddComponent<Engine::BoxCollider2D>();
  collider->set_size({0.25f, 0.6f});
  collider->set_offset({0, 0.3f});
  object->AddComponent<ObjectBottom>()->m_Width = 0.2f;
  object->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(bodyController_);
  // These parts are made before the Character component is added and while the object is inactive,
  // so they are there when it starts.
  for (std::string_view path :
       {Character::kBodySkin, Character::kLegRightSprite1, Character::kLegRightSprite2, Character::kLegLeftSprite1,
        Character::kLegLeftSprite2, Character::kArmLeftSprite1, Character::kArmLeftSprite2, Character::kArmRightSprite1,
        Character::kArmRightSprite2, Character::kRightHand, Character::kLeftHand, Character::kBodyTrigger,
        Character::kLogos, Character::kBodySprite, Character::kBodySprite2, Character::kSkirt, Character::kSkirtBone})
    Path(object->transform(), path)->gameObject()->set_layer(Character::kIdleLayer);
  GameObject* mouth = Path(object->transform(), Character::kMouth)->gameObject();
  mouth->AddComponent<Engine::SpriteRenderer>();
  mouth->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(mouthController_);
  mouth->AddComponent<CharacterMouth>();
  auto* particles =
      Path(object->transform(), Character::kMouthParticle)->gameObject()->AddComponent<Engine::ParticleSystem>();
  particles->main.playOnAwake = false;
  Path(object->transform(), Character::kEyes)
      ->gameObject()
      ->AddComponent<Engine::Animator>()
      ->set_runtimeAnimatorController(eyesController_);
  auto* character = object->AddComponent<Character>();
  character->m_PFloor = floor;
  for (size_t i = 0; i < expressionClips.size(); ++i) {
    SoundList& list = character->m_EmotionSound.emplace_back();
    if (expressionClips[i]) list.m_Sounds.emplace_back(expressionClips[i]);
  }
  for (Engine::Sprite* sprite : mouthSprites) character->m_MouthSprites.emplace_back(sprite);
  if (inPanel) {
    // Dragging a character out of the panel or back in switches these same four flags, so one that
    // begins in the panel must begin with them in this state.
    character->m_InGUI = true;
    character->m_UseGravity = false;
    character->m_CanOrder = false;
    character->m_CanOrderWhileDragging = false;
    // The row must hold the character before the places are worked out, or it would get none.
    panel->m_CharactersInGUI.emplace_back(character);
    panel->RecalculateGUICharacterPositions();
  }
  object->SetActive(true);
  return character;
}

Engine::Vector2 CharacterTest::Screen(const Engine::Camera& camera, Vector3 world) {
  Vector3 screen = camera.WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

void CharacterTest::OpenPanel() {
  panel->TogglePanel();
  // 0.4 seconds outlast the 0.3 second lift of the camera, so touches and checks meet a panel at
  // rest. The wait also counts toward the ten seconds after which an untouched panel closes.
  StepSeconds(0.4f);
}

}  // namespace GameTesting
