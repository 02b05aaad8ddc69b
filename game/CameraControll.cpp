/*
 * Moves the camera along a floor by dragging and between floors by elevator rides. CameraProcess
 * follows the finger and leaves m_Diference and m_DragPower behind, from which Update makes the
 * glide after release. SwitchFloor sets m_CurrentFloor at once, then tweens the camera in two
 * legs, first to the old floor's level and then to the new one, with inputs off until RideEnd
 * turns them on and hides the other floors. ElevatorSwitchFloor adds doors, the ride count and a
 * promo or ad, while FastElevatorSwitch jumps without a ride. Init must run before dragging, as it
 * sets the view ratio.
 */
#include "game/CameraControll.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Ads/Runtime/IAdsManager.hpp"
#include "External/Services/Ads/Runtime/IInterstitialResult.hpp"
#include "External/Services/Ads/Runtime/InterstitialAdsProviderExts.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"
#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Screen.hpp"
#include "engine/maths/Mathf.hpp"
#include "game/App.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/Floor.hpp"
#include "game/InputProcess.hpp"
#include "game/OrderedObject.hpp"
#include "game/TweenFinished.hpp"
#include "game/XmasGiftsEvent.Init.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "support/Format.hpp"

namespace {

constexpr float kSideX = 6.0f;
constexpr float kFloorButtonRideSeconds = 0.7f;
constexpr float kLegSeconds = 1.0f;
// The first leg of a ride that closed the character panel, so that the panel is down first.
constexpr float kPanelLegSeconds = 0.7f;
constexpr float kCabinStartDelay = 1.0f;
constexpr float kCabinGap = 0.5f;
constexpr float kGlideStop = 0.01f;
// Divides the glide's power once per frame, not per second: from 1 it falls to kGlideStop or below
// after 33 frames.
constexpr float kGlideDecay = 1.15f;
// The edge band is this fraction of the screen width: 1500 pixels give 100 on each side.
constexpr float kEdgeParts = 15.0f;
constexpr float kEdgeTargetZ = -10.0f;
constexpr int32_t kPromoRide = 3;

InputProcess* Inputs() {
  App* app = App::Instance().get();
  return app ? app->m_Inputs.get() : nullptr;
}

}  // namespace

CameraControll::CameraControll() { m_DragPowerList.reserve(kDragSamples); }

// The count lives outside the component, so another CameraControll in the same engine continues
// it.
int32_t& CameraControll::timesChanged() {
  static Engine::PerEngine<int32_t> rides;
  return rides.Get();
}

void CameraControll::Init() {
  // Both sizes are cast before dividing to keep the fraction: 1920 by 1080 gives about 1.78, where
  // integers would give 1.
  m_CameraRatio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  FastElevatorSwitch(m_CurrentFloor);
  DeactivateUnneededFloors();
}

void CameraControll::Update() {
  if (!m_EnabledMovement || !m_Camera) return;
  if (m_WasDown || m_DragPower <= kGlideStop) return;
  // m_Diference still holds the last drag offset, so the glide goes on in the direction of the
  // drag.
  Engine::Vector3 q = CameraPosition() - m_Diference;
  Engine::Vector3 target = LimitPosition(false, q);
  float distance = Engine::Vector2::Distance(Engine::Vector2(CameraPosition()), Engine::Vector2(target));
  // The test uses the unlimited q. Past the limit the camera eases to it at half speed without
  // spending m_DragPower, which also brings it back from the soft overshoot a drag allows.
  if (IsOutOfScreen(q)) {
    MoveCameraToward(target, distance * m_MoveSpeed * Engine::Time::deltaTime() * 0.5f);
    return;
  }
  m_DragPower /= kGlideDecay;
  MoveCameraToward(target, distance * m_MoveSpeed * Engine::Time::deltaTime() * m_DragPower);
}

void CameraControll::CameraProcess(bool down, bool hold, bool up, float x, float y) {
  if (!m_EnabledMovement || !m_Camera) return;
  CharSelectionRefactor* panel = CharSelectionRefactor::Instance().get();
  InputProcess* inputs = Inputs();
  if (panel && panel->m_Opened && inputs && inputs->IsInGUIArea()) {
    // Ends the drag, so that a finger sliding off the panel does not go on dragging without a new
    // press.
    m_WasDown = false;
    return;
  }
  if (down) {
    m_DragPowerList.clear();
    m_DragPower = 0;
    m_WasDown = true;
    m_CameraStartPosition = m_Camera->ScreenToWorldPoint({x, y, 0});
  }
  if (hold && m_WasDown) {
    // Pressed at world x 2 with the finger now over x 3, the offset is 1 and the camera aims 1 to
    // the left. Its own move shifts the world point under the finger, so the offset shrinks to 0
    // as it catches up.
    m_Diference = m_Camera->ScreenToWorldPoint({x, y, 0}) - m_CameraStartPosition;
    m_Diference.y = 0;
    m_Diference.z = 0;
    AddDragPower(std::fabs(Engine::Input::GetAxis("Mouse X")));
    m_DragPower = Engine::Mathf::Clamp01(GetAvarageDragPower());
    // The soft limit lets the finger pull the view up to m_SoftOffset past the range.
    Engine::Vector3 target = LimitPosition(true, CameraPosition() - m_Diference);
    float distance = Engine::Vector2::Distance(Engine::Vector2(CameraPosition()), Engine::Vector2(target));
    MoveCameraToward(target, distance * m_MoveSpeed * Engine::Time::deltaTime());
  }
  // Handled last, so a frame that reports both hold and up still moves the camera before the drag
  // ends.
  if (up) m_WasDown = false;
}

void CameraControll::ProcessDragToEgdes() {
  if (!m_Camera) return;
  float mx = Engine::Input::mousePosition().x;
  auto width = static_cast<float>(Engine::Screen::width());
  float edge = width / kEdgeParts;
  float y = CameraPosition().y;
  float perFrame = m_MoveSpeed * Engine::Time::deltaTime() / 3.0f;
  if (mx < edge) {
    // The left target is world x 0, not the view's left limit.
    Engine::Vector3 target = LimitPosition(false, {0, y, kEdgeTargetZ});
    // The speed grows toward the border: at width 1500 and mx 50 the factor is 1 − 15 · 50 / 1500
    // = 0.5, at mx 0 it is 1 and at the band's inner end 0.
    MoveCameraToward(target, (1.0f - kEdgeParts * mx / width) * perFrame);
  } else if (mx > width - edge) {
    // The pixel width stands as a world x far beyond the range: the view's right limit.
    Engine::Vector3 target = LimitPosition(false, {width, y, kEdgeTargetZ});
    MoveCameraToward(target, (1.0f - kEdgeParts * (width - mx) / width) * perFrame);
  }
}

void CameraControll::ElevatorSwitchFloor(int32_t floor, float delay) {
  // With no floors the upper bound is −1, so every floor number is refused; refused rides are not
  // counted.
  if (floor < 0 || floor > static_cast<int32_t>(m_FloorRects.size()) - 1) {
    Engine::Console::Log("ret");
    return;
  }
  ++timesChanged();
  PlayDoors(m_CurrentFloor, false);
  PlayDoors(floor, false);
  Engine::Handle<CameraControll> self(this);
  // A nonzero delay only selects the fixed 0.7 s first leg; its own value is not used. The handle
  // is tested in the callback because the component may be gone when the ride ends.
  SwitchFloor(floor, delay == 0 ? 0 : kFloorButtonRideSeconds, [self, floor] {
    if (self) self->PlayDoors(floor, true);
  });
  // The third ride in the first session of this version is kept for the promo, and the return
  // below keeps an interstitial from being requested on the same ride.
  if (Quillon::Utils::AppSessionTracker::sessionCountForCurrentVersion() == 1 && timesChanged() == kPromoRide) {
    Services* services = Services::Instance().get();
    if (services && services->promoPopupInit())
      services->promoPopupInit()->Show();
    else
      Log::Warning("CameraControll: no promo popup to show on the third ride");
    return;
  }
  TryShowInterstitial().Forget();
}

Engine::Task<void> CameraControll::TryShowInterstitial() {
  namespace Ads = Quillon::Services::Ads;
  std::shared_ptr<Ads::IAdsManager> ads = Ads::AdsManager::Instance()->value();
  if (!ads) co_return;
  // Registered before the request, so the ad manager already knows of this ride when it is asked
  // for a result.
  ads->RegisterLevelChange();
  std::shared_ptr<const Ads::IInterstitialResult> result = ads->GetInterstitial();
  auto canShow = Ads::InterstitialAdsProviderExts::AsCanShow(result);
  if (!canShow.isSome()) {
    Log::Debug(Support::Format("{0}: Not showing interstitial ad because the result was {1}.", "CameraControll",
                               result ? result->ToString() : std::string("null")));
    co_return;
  }
  Engine::Task<bool> show = canShow.unsafeGet()->Show();
  co_await show;
}

void CameraControll::SwitchFloor(int32_t floor, float delay, std::function<void()> finished) {
  // The legs below index m_FloorRects after clamping, which needs at least one entry.
  if (m_FloorRects.empty()) {
    Log::Error("CameraControll: no floors to ride to");
    return;
  }
  CharSelectionRefactor* panel = CharSelectionRefactor::Instance().get();
  bool panelWasOpen = panel && panel->m_Opened;
  if (panelWasOpen) panel->TogglePanel();
  if (!m_Tween && m_Camera) m_Tween = m_Camera->GetComponent<TweenPosition>();
  // Saved before m_CurrentFloor changes, since the first leg still needs the old floor's level.
  int32_t oldFloor = m_CurrentFloor;
  m_CurrentFloor = ClampFloor(floor);
  if (App* app = App::Instance().get(); app && app->xmasInit.isSome())
    app->xmasInit.unsafeGet()->FloorChanged(m_CurrentFloor).Forget();
  // The new floor is shown while the old one stays active, so both can be seen during the ride;
  // RideEnd hides the rest.
  ActivateCurrentFloor(m_CurrentFloor);
  if (m_Tween && m_Camera) {
    Engine::Handle<CameraControll> self(this);
    Engine::Vector3 position = CameraPosition();
    float size = m_Camera->orthographicSize();
    m_Tween->from = position;
    // An enabled tween means a ride is under way: the camera heads straight from where it is to
    // the new floor in one leg, and inputs are already off.
    if (m_Tween->enabled()) {
      m_Tween->to = {position.x, GetCurrentFloorRect().yMin() + size, position.z};
      m_Tween->delay = 0;
      SetTweenFinished(*m_Tween, [self, finished] {
        if (self) self->RideEnd(finished);
      });
      m_Tween->duration = kLegSeconds;
    } else {
      if (InputProcess* inputs = Inputs()) {
        // Held inputs are released before input is disabled, while the release can still be
        // processed.
        inputs->ForceUpAll();
        inputs->EnableInputs(false);
      }
      Engine::Rect old = m_FloorRects[static_cast<size_t>(ClampFloor(oldFloor))];
      // orthographicSize is half the view's height, so this puts the view's lower edge on the
      // floor's: yMin 10 and size 5 give y 15.
      m_Tween->to = {position.x, old.yMin() + size, position.z};
      m_Tween->duration = panelWasOpen ? kPanelLegSeconds : delay;
      SetTweenFinished(*m_Tween, [self, finished] {
        if (self) self->SecondLeg(finished);
      });
    }
    // Rewound and enabled only after the ends, duration and callback are set, so the tween starts
    // with the new values.
    m_Tween->ResetToBeginning();
    m_Tween->set_enabled(true);
  }
  if (m_ElevatorCollider) {
    Engine::Vector3 cabin = m_ElevatorCollider->transform()->localPosition();
    m_ElevatorCollider->delay = kCabinStartDelay;
    m_ElevatorCollider->from = cabin;
    m_ElevatorCollider->to = {cabin.x, CabinHeight(floor), cabin.z};
    m_ElevatorCollider->ResetToBeginning();
    m_ElevatorCollider->set_enabled(true);
  }
  UpdateFoorForElevatorObjects(floor);
}

// Runs as the first leg's finish callback and takes its target from m_CurrentFloor, which
// SwitchFloor has already set to the new floor.
void CameraControll::SecondLeg(std::function<void()> finished) {
  if (!m_Tween || !m_Camera) return;
  Engine::Handle<CameraControll> self(this);
  Engine::Vector3 position = CameraPosition();
  m_Tween->from = position;
  m_Tween->to = {position.x, GetCurrentFloorRect().yMin() + m_Camera->orthographicSize(), position.z};
  m_Tween->delay = 0;
  m_Tween->duration = kLegSeconds;
  SetTweenFinished(*m_Tween, [self, finished] {
    if (self) self->RideEnd(finished);
  });
  m_Tween->ResetToBeginning();
  m_Tween->set_enabled(true);
}

void CameraControll::RideEnd(const std::function<void()>& finished) {
  if (InputProcess* inputs = Inputs()) inputs->EnableInputs(true);
  DeactivateUnneededFloors();
  // Called last, with inputs on and floors settled; the test is needed because calling an empty
  // std::function throws.
  if (finished) finished();
}

void CameraControll::FastElevatorSwitch(int32_t floor) {
  if (floor < 0 || floor >= static_cast<int32_t>(m_FloorRects.size())) {
    Log::Error(Support::Format("CameraControll: there is no floor {0} to switch to", floor));
    return;
  }
  if (m_Camera) {
    // Off before on: when both are the same floor, as in Init, the opposite order would leave it
    // hidden.
    DeactivateLastFloor(m_CurrentFloor);
    m_CurrentFloor = floor;
    ActivateCurrentFloor(floor);
    Engine::Vector3 position = CameraPosition();
    position.y = m_FloorRects[static_cast<size_t>(floor)].yMin() + m_Camera->orthographicSize();
    m_Camera->transform()->set_position(position);
    UpdateFoorForElevatorObjects(floor);
  }
  PlayDoors(floor, true);
  if (m_ElevatorCollider) {
    Engine::Transform* cabin = m_ElevatorCollider->transform();
    Engine::Vector3 local = cabin->localPosition();
    local.y = CabinHeight(floor);
    cabin->set_localPosition(local);
  }
}

void CameraControll::SetFloorSide(bool right) {
  if (!m_Camera) {
    // Looks for the camera beside this object's parent, under the grandparent; any missing step
    // ends in the logged error below.
    Engine::Transform* parent = transform()->parent();
    Engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    Engine::Transform* main = grandparent ? grandparent->Find("Main Camera") : nullptr;
    m_Camera = main ? main->GetComponent<Engine::Camera>() : nullptr;
  }
  if (!m_Camera) {
    Log::Error("CameraControll: there is no camera to place");
    return;
  }
  Engine::Transform* camera = m_Camera->transform();
  Engine::Vector3 local = camera->localPosition();
  local.x = right ? kSideX : -kSideX;
  camera->set_localPosition(local);
}

void CameraControll::ActivateCurrentFloor(int32_t num) {
  if (Floor* floor = FloorAt(num)) floor->gameObject()->SetActive(true);
}

void CameraControll::DeactivateLastFloor(int32_t num) {
  if (Floor* floor = FloorAt(num)) floor->gameObject()->SetActive(false);
}

void CameraControll::DeactivateUnneededFloors() {
  // Goes over the list directly rather than through FloorAt, so empty entries are skipped without
  // an error.
  for (size_t i = 0; i < m_FloorObjects.size(); ++i)
    if (Floor* floor = m_FloorObjects[i].get())
      floor->gameObject()->SetActive(static_cast<int32_t>(i) == m_CurrentFloor);
}

void CameraControll::UpdateFoorForElevatorObjects(int32_t floor) {
  if (!m_ElevatorCollider) return;
  // The true argument includes inactive children, so parts that are hidden now also get the right
  // floor.
  for (OrderedObject* ordered : m_ElevatorCollider->gameObject()->GetComponentsInChildren<OrderedObject>(true))
    ordered->set_m_Floor(floor);
}

Engine::GameObject* CameraControll::GetCurrentFloorObject() {
  Floor* floor = FloorAt(m_CurrentFloor);
  return floor ? floor->gameObject() : nullptr;
}

Engine::Rect CameraControll::GetCurrentFloorRect() const {
  if (m_FloorRects.empty()) return {};
  return m_FloorRects[static_cast<size_t>(ClampFloor(m_CurrentFloor))];
}

// For a half view of 8 and m_MaxX 20, x 13 is out, because the right edge would be at 21.
bool CameraControll::IsOutOfScreen(Engine::Vector3 pos) const {
  float half = HalfViewWidth();
  return pos.x - half < m_MinX || pos.x + half > m_MaxX;
}

// With the same numbers and m_SoftOffset 1, the largest x is 12 hard and 13 soft. If the range is
// narrower than the view, the second test decides and the right limit wins.
Engine::Vector3 CameraControll::LimitPosition(bool soft, Engine::Vector3 pos) const {
  float offset = soft ? m_SoftOffset : 0.0f;
  float half = HalfViewWidth();
  if (pos.x - half + offset < m_MinX) pos.x = m_MinX + half - offset;
  if (pos.x + half - offset > m_MaxX) pos.x = m_MaxX - half + offset;
  return pos;
}

void CameraControll::AddDragPower(float value) {
  if (static_cast<int32_t>(m_DragPowerList.size()) < kDragSamples) {
    m_DragPowerList.push_back(value);
    return;
  }
  // Moves the oldest sample to the end, where it is overwritten: a full 1, 2, 3 given 4 becomes 2,
  // 3, 4.
  std::rotate(m_DragPowerList.begin(), m_DragPowerList.begin() + 1, m_DragPowerList.end());
  m_DragPowerList.back() = value;
}

float CameraControll::GetAvarageDragPower() const {
  if (m_DragPowerList.empty()) return 0;
  float sum = 0;
  for (float sample : m_DragPowerList) sum += sample;
  auto count = static_cast<float>(m_DragPowerList.size());
  return sum / count == 0 ? 1.0f : count;
}

// Floor −1 asks for the first rectangle containing the position, or the current floor if none
// does. Other values are just clamped: with four floors, 7 gives 3 and −2 gives 0.
int32_t CameraControll::ResolveFloor(int32_t floor, Engine::Vector3 position) const {
  if (floor == -1) {
    floor = m_CurrentFloor;
    for (size_t i = 0; i < m_FloorRects.size(); ++i)
      if (m_FloorRects[i].Contains(Engine::Vector2(position))) {
        floor = static_cast<int32_t>(i);
        break;
      }
  }
  return ClampFloor(floor);
}

int32_t CameraControll::ClampFloor(int32_t floor) const {
  // The empty case is split off because std::clamp is undefined when its upper bound, here −1, is
  // below the lower.
  return m_FloorRects.empty() ? 0 : std::clamp(floor, 0, static_cast<int32_t>(m_FloorRects.size()) - 1);
}

// In a rectangle from (0, 10) to (20, 20) the point (5, 15) gives (0.25, 0.5). Points outside give
// values below 0 or above 1, as nothing is clamped.
Engine::Vector2 CameraControll::NormalizedOnFloor(int32_t floor, Engine::Vector2 point) {
  if (m_FloorRects.empty()) return {};
  floor = ClampFloor(floor);
  Engine::Rect rect = m_FloorRects[static_cast<size_t>(floor)];
  Engine::Vector2 size = rect.max() - rect.min();
  Engine::Vector2 n;
  if (size.x != 0) n.x = (point.x - rect.xMin()) / size.x;
  if (size.y != 0) n.y = (point.y - rect.yMin()) / size.y;
  // Each flat floor is remembered after its first error, so repeated calls do not flood the log.
  if ((size.x == 0 || size.y == 0) &&
      std::find(zeroSizeFloorsLogged_.begin(), zeroSizeFloorsLogged_.end(), floor) == zeroSizeFloorsLogged_.end()) {
    zeroSizeFloorsLogged_.push_back(floor);
    Log::Error(Support::Format(
        "CameraControll: floor {0} has a rectangle of zero size; depths there are taken at its edge", floor));
  }
  return n;
}

float CameraControll::HalfViewWidth() const { return m_Camera ? m_Camera->orthographicSize() * m_CameraRatio : 0.0f; }

// Needs m_Camera, as does MoveCameraToward; callers test it first.
Engine::Vector3 CameraControll::CameraPosition() const { return m_Camera->transform()->position(); }

void CameraControll::MoveCameraToward(Engine::Vector3 target, float step) {
  Engine::Transform* camera = m_Camera->transform();
  // MoveTowards stops at the target, so a long frame cannot carry the camera past it.
  camera->set_position(Engine::Vector3::MoveTowards(camera->position(), target, step));
}

Floor* CameraControll::FloorAt(int32_t floor) {
  Floor* found = floor >= 0 && floor < static_cast<int32_t>(m_FloorObjects.size())
                     ? m_FloorObjects[static_cast<size_t>(floor)].get()
                     : nullptr;
  if (!found) Log::Error(Support::Format("CameraControll: floor {0} has no floor object", floor));
  return found;
}

void CameraControll::PlayDoors(int32_t floor, bool forward) {
  if (floor < 0 || floor >= static_cast<int32_t>(m_DoorTweens.size())) {
    Log::Error(Support::Format("CameraControll: floor {0} has no door tweens", floor));
    return;
  }
  const DoorTweens& doors = m_DoorTweens[static_cast<size_t>(floor)];
  for (const Engine::Handle<PropertyTween>& door : {doors.d1, doors.d2})
    if (door) door->Play(forward);
}

// Every floor counts with the first one's height plus a gap: at height 10, floor 2 gives 2 · 0.5 +
// 20 = 21.
float CameraControll::CabinHeight(int32_t floor) const {
  float height = m_FloorRects.empty() ? 0.0f : m_FloorRects.front().height();
  return static_cast<float>(floor) * kCabinGap + height * static_cast<float>(floor);
}

// m_CameraRatio and the drag state are not visited; Init and the next drag set them again.
void CameraControll::VisitFields(Engine::FieldVisitor& v) {
  v("m_Camera", m_Camera);
  v("m_FloorRects", m_FloorRects);
  v("m_FloorObjects", m_FloorObjects);
  v("m_CurrentFloor", m_CurrentFloor);
  v("m_DoorTweens", m_DoorTweens);
  v("m_ElevatorCollider", m_ElevatorCollider);
  v("m_Tween", m_Tween);
  v("m_MinX", m_MinX);
  v("m_MaxX", m_MaxX);
  v("m_SoftOffset", m_SoftOffset);
  v("m_MoveSpeed", m_MoveSpeed);
  v("m_EnabledMovement", m_EnabledMovement);
}
