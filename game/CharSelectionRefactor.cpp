/*
 * Runs a scrolling row of characters that hangs under a rig with its own camera. Start finds the
 * rig, camera and tweens the other methods rely on, then puts the row in place. CameraProcess
 * turns finger movement into a camera offset and, on release, into a glide power that Update
 * spends while it also runs the close timer. Moving a character in or out changes the row and sets
 * m_NeedToMakeSpace, which makes Update slide the row toward its places.
 */
#include "game/CharSelectionRefactor.hpp"

#include <algorithm>
#include <limits>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Screen.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "game/App.hpp"
#include "game/Character.hpp"
#include "game/InputProcess.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/TweenPositionY_NoOrder.hpp"
#include "game/UITip.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

constexpr float kRowLeft = -5;
constexpr float kRowY = -0.1f;
constexpr float kRowMargin = 2;
// The glide power is divided by 1.15 in each update and the glide ends at 0.01 or less, so a glide
// that starts at 1 runs for 33 updates.
constexpr float kStillPower = 0.01f;
constexpr float kGlideSlowDown = 1.15f;
// Anchor positions of the docks, in UI units.
constexpr float kButtonX = 94.5f;
// The button and both floor buttons travel the same 372 units (459.5 − 87.5, 588 − 216, 466 − 94);
// changing one pair alone would alter their spacing between the open and closed states.
constexpr float kButtonLow = 87.5f;
constexpr float kButtonHigh = 459.5f;
constexpr float kFloorButtonsX = -80;
constexpr float kUpLow = 216;
constexpr float kUpHigh = 588;
constexpr float kDownLow = 94;
constexpr float kDownHigh = 466;

InputProcess* Inputs() {
  App* app = App::Instance().get();
  return app ? app->m_Inputs.get() : nullptr;
}

// Without App or its input component the finger counts as outside the panel, so no scroll starts.
bool InPanelArea() {
  InputProcess* inputs = Inputs();
  return inputs && inputs->IsInGUIArea();
}

template <class T>
T* UnderApp(std::string_view path) {
  App* app = App::Instance().get();
  Engine::Transform* found = app ? app->transform()->Find(path) : nullptr;
  T* component = found ? found->GetComponent<T>() : nullptr;
  if (!component) Log::Error("CharSelectionRefactor: no " + std::string(T::typeName) + " at " + std::string(path));
  return component;
}

void ScaleTo(Character& c, float scale) {
  if (TweenScale* tween =
          TweenScale::Begin(c.gameObject(), CharSelectionRefactor::kScaleSeconds, Engine::Vector3::one * scale))
    tween->method = PropertyTween::Method::EaseInOut;
}

}  // namespace

void CharSelectionRefactor::Start() {
  // Both sides are cast first because an integer division would cut 1920 / 1080 down to 1 instead
  // of 1.78.
  m_CameraRatio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  Engine::Transform* rig = transform()->Find(kRig);
  m_Parent = rig ? rig->gameObject() : nullptr;
  m_CameraTransform = transform()->Find(kCamera);
  m_Camera = m_CameraTransform ? m_CameraTransform->GetComponent<Engine::Camera>() : nullptr;
  m_CameraTween = m_CameraTransform ? m_CameraTransform->GetComponent<TweenPositionY_NoOrder>() : nullptr;
  if (!m_Parent || !m_Camera || !m_CameraTween)
    Log::Error("CharSelectionRefactor: " + name() + " needs \"Rig\" and \"Rig/Camera\" with a camera and its tween");
  m_ButtonTween = UnderApp<TweenAnchorPosition>(kButton);
  m_UpTween = UnderApp<TweenAnchorPosition>(kUp);
  m_DownTween = UnderApp<TweenAnchorPosition>(kDown);
  if (auto* button = UnderApp<Engine::Button>(kButton)) {
    // The button sits under App, not under the panel, so the listener holds a handle and does
    // nothing once the panel is gone.
    Engine::Handle<CharSelectionRefactor> self(this);
    button->onClick().AddListener([self] {
      if (!self) return;
      if (auto* tip = UnderApp<UITip>(kTip)) tip->SetClicked();
      self->TogglePanel();
    });
  }
  RecalculateGUICharacterPositions();
  TweenButton(false);
}

void CharSelectionRefactor::Update() {
  if (!m_Opened) return;
  // A held row character refills the timer, so the panel does not time out under the finger.
  if (std::any_of(m_CharactersInGUI.begin(), m_CharactersInGUI.end(),
                  [](const Engine::Handle<Character>& c) { return c && c->m_Pressed; }))
    m_TimerToClose = kCloseSeconds;
  m_TimerToClose -= Engine::Time::deltaTime();
  if (m_TimerToClose <= 0) TogglePanel();
  // m_Diference still holds the offset of the last scroll step, so the camera goes on in that
  // direction with a weakening factor.
  if (!m_WasPressed && m_DragPower > kStillPower && m_Camera) {
    MoveCameraToward(LimitPosition(m_Camera->transform()->position() - m_Diference), m_DragPower);
    m_DragPower /= kGlideSlowDown;
  }
  // The slide uses the current order and the sort comes after it, so a changed order shows in the
  // places from the next update on. Sorting runs only while m_LastChar is set.
  if (m_NeedToMakeSpace) {
    ProcessGUICharacterPositions();
    if (m_LastChar) FindPosition(m_LastChar.get(), m_LastChar->transform()->position());
  }
}

void CharSelectionRefactor::TogglePanel() {
  m_Opened = !m_Opened;
  TweenCamera(m_Opened);
  TweenButton(m_Opened);
  // An opened panel needs a full timer: with the old value at or below zero, the next Update would
  // close it again at once.
  m_TimerToClose = kCloseSeconds;
}

void CharSelectionRefactor::TweenCamera(bool open) {
  if (!m_CameraTween) return;
  m_CameraTween->from = open ? m_ClosedHeight : m_OpenedHeight;
  m_CameraTween->to = open ? m_OpenedHeight : m_ClosedHeight;
  // A listener left from an earlier closing would switch the rig off at the end of this opening,
  // so the old ones go first.
  m_CameraTween->onFinished.RemoveAllListeners();
  if (open) {
    if (m_Parent) m_Parent->SetActive(true);
  } else {
    Engine::Handle<Engine::GameObject> rig = m_Parent;
    m_CameraTween->onFinished.AddListener([rig] {
      if (rig) rig->SetActive(false);
    });
  }
  m_CameraTween->ResetToBeginning();
  m_CameraTween->set_enabled(true);
}

void CharSelectionRefactor::Slide(TweenAnchorPosition* tween, Engine::Vector3 from, Engine::Vector3 to) {
  if (!tween) return;
  tween->from = from;
  tween->to = to;
  tween->ResetToBeginning();
  tween->PlayForward();
}

void CharSelectionRefactor::TweenButton(bool value) {
  // The start x is the visible side in both directions; only the end x depends on m_ButtonEnabled,
  // so a disabled button leaves toward −94.5 while it changes height.
  Slide(m_ButtonTween.get(), {kButtonX, value ? kButtonLow : kButtonHigh, 0},
        {m_ButtonEnabled ? kButtonX : -kButtonX, value ? kButtonHigh : kButtonLow, 0});
  Slide(m_UpTween.get(), {kFloorButtonsX, value ? kUpLow : kUpHigh, 0}, {kFloorButtonsX, value ? kUpHigh : kUpLow, 0});
  Slide(m_DownTween.get(), {kFloorButtonsX, value ? kDownLow : kDownHigh, 0},
        {kFloorButtonsX, value ? kDownHigh : kDownLow, 0});
}

// With the default spacing of 1.5, index 0 lies at x −5 and index 4 at 1.5 × 4 − 5 = 1.
Engine::Vector3 CharSelectionRefactor::RowPlace(size_t index) const {
  return {m_CharacterPlacementSpace * static_cast<float>(index) + kRowLeft, kRowY, 0};
}

void CharSelectionRefactor::RecalculateGUICharacterPositions() {
  // A destroyed character keeps its index, so its place stays empty and the ones after it do not
  // move up.
  for (size_t i = 0; i < m_CharactersInGUI.size(); ++i)
    if (Character* c = m_CharactersInGUI[i].get()) {
      c->transform()->set_localPosition(RowPlace(i));
      c->transform()->set_localScale(Engine::Vector3::one * kPanelScale);
    }
}

void CharSelectionRefactor::ProcessGUICharacterPositions() {
  float step = kSettleSpeed * Engine::Time::deltaTime();
  for (size_t i = 0; i < m_CharactersInGUI.size(); ++i) {
    Character* c = m_CharactersInGUI[i].get();
    // The cast to a signed type lets −1 match no index, in which case no living character is
    // skipped.
    if (!c || static_cast<int32_t>(i) == m_IndexToMakeSpace) continue;
    c->transform()->set_localPosition(Engine::Vector3::MoveTowards(c->transform()->localPosition(), RowPlace(i), step));
  }
}

void CharSelectionRefactor::FindPosition(Character* /*c*/, Engine::Vector3 /*pos*/) {
  // Stability matters because the sort can run in every update: characters with the same x would
  // otherwise be free to swap places.
  std::stable_sort(m_CharactersInGUI.begin(), m_CharactersInGUI.end(),
                   [](const Engine::Handle<Character>& a, const Engine::Handle<Character>& b) {
                     // A destroyed character sorts last, so the others keep their places.
                     if (!a || !b) return static_cast<bool>(a) && !b;
                     return a->transform()->position().x < b->transform()->position().x;
                   });
}

Engine::Vector3 CharSelectionRefactor::CameraWorldPoint() const {
  return m_Camera ? m_Camera->ScreenToWorldPoint(Engine::Input::mousePosition()) : Engine::Vector3::zero;
}

// The step is a share of the remaining distance, so the camera slows as it nears the target: at
// distance 2, speed 15, a frame of 0.02 s and factor 1 it moves 0.6. MoveTowards stops at the
// target when a long frame makes the share exceed 1. m_Camera must be set; both callers check it.
void CharSelectionRefactor::MoveCameraToward(Engine::Vector3 target, float factor) {
  Engine::Transform* camera = m_Camera->transform();
  Engine::Vector3 position = camera->position();
  float distance = Engine::Vector2::Distance({position.x, position.y}, {target.x, target.y});
  camera->set_position(
      Engine::Vector3::MoveTowards(position, target, distance * m_MoveSpeed * Engine::Time::deltaTime() * factor));
}

void CharSelectionRefactor::CameraProcess(bool down, bool hold, bool up) {
  if (!m_Camera) return;
  if (down) {
    // A press outside the panel ends the scroll but leaves m_DragPower alone, so a glide under way
    // continues.
    if (!InPanelArea()) {
      m_WasPressed = false;
      return;
    }
    m_DragPowerList.Clear();
    m_DragPower = 0;
    m_CameraStartPosition = CameraWorldPoint();
    m_WasPressed = true;
  }
  if (up) {
    m_WasPressed = false;
    // The average is 0 without samples and otherwise at least 1, so after the clamp a glide starts
    // at either 0 or full power. It has to be read before the list is cleared.
    m_DragPower = Engine::Mathf::Clamp01(GetAvarageDragPower());
    m_DragPowerList.Clear();
  }
  if (!hold || !m_WasPressed) return;
  if (!InPanelArea()) {
    // Noted so that a finger coming back into the panel gets a new start point; with the old one
    // the row would jump by the way covered outside.
    m_InGUIBefore = false;
    return;
  }
  if (!m_InGUIBefore) {
    m_CameraStartPosition = CameraWorldPoint();
    m_InGUIBefore = true;
  }
  AddDragPower(Engine::Mathf::Abs(Engine::Input::GetAxis("Mouse X")));
  m_TimerToClose = kCloseSeconds;
  // The start point stays fixed in the world while the camera moves. If it was at x 3 and the
  // finger is now at 4, the camera heads 1 to the left, which brings x 3 back under the finger.
  m_Diference = {CameraWorldPoint().x - m_CameraStartPosition.x, 0, 0};
  MoveCameraToward(LimitPosition(m_Camera->transform()->position() - m_Diference), 1);
}

Engine::Vector3 CharSelectionRefactor::LimitPosition(Engine::Vector3 pos) {
  m_MinX = 0;
  m_MaxX = m_CharacterPlacementSpace * static_cast<float>(m_CharactersInGUI.size()) + kRowMargin;
  // The orthographic size is half the view's height, so times the ratio it is half the width. With
  // four characters at spacing 1.5 the maximum is 8, and a half width of 3 keeps the camera
  // between 3 and 5. With an empty row the maximum is 2, and the second test puts the camera at
  // −1.
  float halfWidth = m_Camera ? m_Camera->orthographicSize() * m_CameraRatio : 0;
  if (pos.x - halfWidth < m_MinX) pos.x = m_MinX + halfWidth;
  if (pos.x + halfWidth > m_MaxX) pos.x = m_MaxX - halfWidth;
  return pos;
}

void CharSelectionRefactor::AddDragPower(float value) { m_DragPowerList.Add(value); }

float CharSelectionRefactor::GetAvarageDragPower() const {
  if (m_DragPowerList.Count() == 0) return 0;
  if (m_DragPowerList.Mean() == 0) return 1;
  return static_cast<float>(m_DragPowerList.Count());
}

void CharSelectionRefactor::MoveCharacterToGUI(Character* c, Engine::Vector3 /*mousePosition*/) {
  if (!c) return;
  if (m_Parent) c->transform()->SetParent(m_Parent->transform());
  c->m_StartDragOffset.z = 0;
  c->EnableGravity(false);
  c->EnableOrder(false);
  c->m_CanOrderWhileDragging = false;
  c->m_InGUI = true;
  // The newcomer is appended at the end wherever it was dropped; setting m_LastChar makes the sort
  // in Update carry it to its place by x.
  m_CharactersInGUI.emplace_back(c);
  m_LastChar = c;
  m_NeedToMakeSpace = true;
  c->RemoveAllEvents();
  ScaleTo(*c, kPanelScale);
}

void CharSelectionRefactor::MoveCharactersToGame(Character* c, Engine::Vector3 /*mousePosition*/) {
  if (!c) return;
  if (App* app = App::Instance().get()) {
    c->set_m_Floor(app->GetCurrentFloor());
    // Without a floor object the character keeps its present parent, but the rest of the move
    // still happens.
    if (Engine::GameObject* floor = app->GetCurrentFloorObject()) c->transform()->SetParent(floor->transform());
  }
  c->m_StartDragOffset.z = 0;
  c->EnableGravity(true);
  c->EnableOrder(true);
  c->m_InGUI = false;
  c->m_CanOrderWhileDragging = true;
  std::erase_if(m_CharactersInGUI, [c](const Engine::Handle<Character>& row) { return row.get() == c; });
  m_NeedToMakeSpace = true;
  // With no last character Update stops sorting, while the remaining row still closes the gap.
  m_LastChar = nullptr;
  m_IndexToMakeSpace = -1;
  ScaleTo(*c, kGameScale);
}

void CharSelectionRefactor::EnableButton(bool value) {
  if (value == m_ButtonEnabled) return;
  // m_ButtonEnabled is left as it was when the tween is missing, so a later call with the same
  // value tries again.
  if (!m_ButtonTween) {
    Engine::Console::Log("button null");
    return;
  }
  m_ButtonEnabled = value;
  // Both ends use the low y, the button's height while the panel is closed.
  Slide(m_ButtonTween.get(), {value ? -kButtonX : kButtonX, kButtonLow, 0},
        {value ? kButtonX : -kButtonX, kButtonLow, 0});
}

void CharSelectionRefactor::MoveCharacterToPosition(Character* c) {
  if (!c) return;
  Engine::Handle<CharSelectionRefactor> self(this);
  c->AddEvent(
      ActionType::Up, gameObject(),
      [self] {
        // The character may outlive the panel, so the handle is tested before the settling state
        // is reset.
        if (!self) return;
        self->m_NeedToMakeSpace = false;
        self->m_IndexToMakeSpace = -1;
        self->m_LastChar = nullptr;
      },
      std::numeric_limits<float>::max());
}

void CharSelectionRefactor::MoveElementIfNeeded(int32_t index, Character* c) {
  if (index == m_IndexToMakeSpace || !c) return;
  auto found = std::find_if(m_CharactersInGUI.begin(), m_CharactersInGUI.end(),
                            [c](const Engine::Handle<Character>& row) { return row.get() == c; });
  if (found == m_CharactersInGUI.end()) return;
  m_CharactersInGUI.erase(found);
  // The index counts in the row after c has been taken out, so c ends up exactly there: in A B C
  // D, moving A to 2 gives B C A D. An index past the end, such as 9, is cut to 3 and puts c last.
  auto place = static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(m_CharactersInGUI.size())));
  m_CharactersInGUI.emplace(m_CharactersInGUI.begin() + static_cast<std::ptrdiff_t>(place), c);
}

void CharSelectionRefactor::TweenMainCamera(bool /*value*/) {}

// Covers the row and its settings; the objects found by Start and the running scroll, timer and
// settling state are not visited.
void CharSelectionRefactor::VisitFields(Engine::FieldVisitor& v) {
  v("m_CharactersInGUI", m_CharactersInGUI);
  v("m_CharacterPlacementSpace", m_CharacterPlacementSpace);
  v("m_ClosedHeight", m_ClosedHeight);
  v("m_OpenedHeight", m_OpenedHeight);
  v("m_ButtonEnabled", m_ButtonEnabled);
  v("m_MoveSpeed", m_MoveSpeed);
}
