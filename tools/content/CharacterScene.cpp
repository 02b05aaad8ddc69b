/*
 * Puts copies of the character templates into the game scene. The floors get theirs from a fixed
 * table, standing on the ground at game scale. The panel gets a row of its own in a rig that
 * starts inactive, seen by a second camera that is drawn over the first and slides between two
 * heights. The slides are only prepared here: each is left disabled for other code to start.
 */
#include "tools/content/CharacterScene.hpp"

#include <array>
#include <string_view>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/Character.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/TweenPositionY_NoOrder.hpp"
#include "tools/content/CharacterContent.hpp"
#include "tools/content/Workbench.hpp"

namespace CharacterScene {

namespace {

using Engine::Transform;
using Engine::Vector3;

// The rig lies far below the building, so that the panel's camera sees nothing of the floors.
constexpr Vector3 kRig{6, -100, 0};
// Half the height of the view: with the camera open at 3.5 it shows the rig from -1.5 to 8.5, and
// the strip, from -0.8 to 1.8, lies near the bottom.
constexpr float kPanelCameraSize = 5;
// The camera's local heights: open, the row fills the bottom of the screen; closed, it lies just
// below the view.
constexpr float kOpenedHeight = 3.5f;
constexpr float kClosedHeight = 6.5f;
// Where the view of a row of four rests (its limit on a 16:9 screen).
constexpr float kCameraX = -6.9f;
constexpr float kCameraZ = -10;
// Shared by the camera's lift and the dock slides, which also ease alike, so that both take the
// same time.
constexpr float kSlideSeconds = 0.3f;
// The camera's resting x is chosen for four characters; a longer or shorter row needs a new one.
constexpr std::array<std::string_view, 4> kPanelRow{"Grandma", "Grandpa", "Dog", "Girl"};

// Clear of the crates, ledges, ball and toy of each floor; an empty name is no character.
struct FloorCharacter {
  std::string_view name;
  float x;
};

// The outer position is the floor's index, the inner three are slots. A name may appear on several
// floors and in the panel as well, since each place gets its own copy.
const std::array<std::array<FloorCharacter, 3>, 4> kFloors{{
    {{{"Boy", -9}, {"Mum", 5}, {"", 0}}},
    {{{"Girl", -5}, {"Dad", 6}, {"Grandma", 9}}},
    {{{"Dad", -11}, {"Boy", 3}, {"Grandma", -9.3f}}},
    {{{"Mum", -12}, {"Grandpa", 3}, {"Dog", 7}}},
}};

// Relies on the template having its Character on the root, as callers use the result at once.
Character* Place(std::string_view name, Transform* parent) {
  auto* original = Engine::Resources::Load<Engine::GameObject>(CharacterContent::TemplatePath(name));
  Engine::GameObject* copy = Engine::Instantiate(original, parent);
  copy->set_name(std::string(name));
  return copy->GetComponent<Character>();
}

void Slide(Transform* app, std::string_view path) {
  auto* slide = app->Find(path)->gameObject()->AddComponent<TweenAnchorPosition>();
  slide->duration = kSlideSeconds;
  slide->method = PropertyTween::Method::EaseInOut;
  slide->set_enabled(false);
}

}  // namespace

void Panel(Workbench& bench, Transform* game) {
  Engine::GameObject* object = bench.Object("CharSelection", game);
  Engine::GameObject* rig = bench.Object(std::string(CharSelectionRefactor::kRig), object->transform(), kRig);
  rig->SetActive(false);
  bench.Flat("Strip", rig->transform(), {0, 0.5f, 1}, {60, 2.6f}, Engine::Color(0.95f, 0.95f, 1, 0.9f));
  Engine::GameObject* camera = bench.Object("Camera", rig->transform(), {kCameraX, kClosedHeight, kCameraZ});
  auto* view = camera->AddComponent<Engine::Camera>();
  view->set_orthographic(true);
  view->set_orthographicSize(kPanelCameraSize);
  // The near plane lies behind the camera, which an orthographic view permits, so objects up to 50
  // units behind it are still drawn.
  view->set_nearClipPlane(-50);
  // Drawn after cameras of lower depth and clearing only the depth buffer, so their picture stays
  // visible around the row.
  view->set_depth(1);
  view->set_clearFlags(Engine::CameraClearFlags::Depth);
  auto* lift = camera->AddComponent<TweenPositionY_NoOrder>();
  lift->duration = kSlideSeconds;
  lift->method = PropertyTween::Method::EaseInOut;
  // Starts where the camera was placed, so the first slide begins without a jump.
  lift->from = kClosedHeight;
  lift->to = kOpenedHeight;
  lift->set_enabled(false);
  auto* panel = object->AddComponent<CharSelectionRefactor>();
  panel->m_ClosedHeight = kClosedHeight;
  panel->m_OpenedHeight = kOpenedHeight;
  for (std::string_view name : kPanelRow) {
    Character* c = Place(name, rig->transform());
    c->m_InGUI = true;
    // Characters in the row must neither fall nor be reordered in depth.
    c->m_UseGravity = false;
    c->m_CanOrder = false;
    c->m_CanOrderWhileDragging = false;
    panel->m_CharactersInGUI.emplace_back(c);
  }
  // Comes after the loop because it lays out the characters collected there.
  panel->RecalculateGUICharacterPositions();
}

void DockTweens(Transform* app) {
  for (std::string_view path :
       {CharSelectionRefactor::kButton, CharSelectionRefactor::kUp, CharSelectionRefactor::kDown})
    Slide(app, path);
}

// The index is not checked and must be 0 to 3, the rows of the table.
void OnFloor(Transform* floor, int32_t index, float groundTop) {
  for (const FloorCharacter& placed : kFloors[static_cast<size_t>(index)]) {
    if (placed.name.empty()) continue;
    Character* c = Place(placed.name, floor);
    // A character's position is at its feet, so the ground's height can be used unchanged.
    c->transform()->set_localPosition({placed.x, groundTop, 0});
    c->transform()->set_localScale(Vector3::one * CharSelectionRefactor::kGameScale);
    c->m_PFloor = index;
  }
}

}  // namespace CharacterScene
