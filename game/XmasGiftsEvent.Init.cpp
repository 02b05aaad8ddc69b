/*
 * Hands out gift templates from one shuffled stack, floor by floor. Both routines follow the same
 * path: claim the floor, wait, check that the needed objects still exist, then take templates and
 * instantiate them at spawn points. The stack is shared, so gifts dropped on one floor leave fewer
 * for the next: with four templates, a first drop of three leaves one.
 */
#include "game/XmasGiftsEvent.Init.hpp"

#include "External/Services/Utils/Runtime/Extensions.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Misc.Random.hpp"
#include "engine/async/Waits.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/scenes/Instantiate.hpp"

XmasGiftsEvent::Init::Init(Engine::Handle<XmasGiftsEvent> backing, Engine::Handle<Engine::Camera> mainCamera,
                           const std::vector<Engine::Handle<Floor>>& floors, OnGiftSpawn onGiftSpawn)
    : backing(std::move(backing)), mainCamera(std::move(mainCamera)), onGiftSpawn(std::move(onGiftSpawn)) {
  for (size_t i = 0; i < floors.size(); ++i)
    spawnStates.Add(static_cast<int32_t>(i), SpawnState{floors[i], LevelSpawnState::Pending});
  // The parameter of the same name has been moved from, so the member must be named through this.
  if (!this->backing) return;
  for (const auto& gift : Misc::Shuffle(this->backing->_gifts)) giftStack.push(gift);
}

Engine::Handle<Floor> XmasGiftsEvent::Init::Claim(int32_t floor) {
  SpawnState* state = spawnStates.Lookup(floor);
  if (!state || state->second != LevelSpawnState::Pending) return {};
  // Marked before the caller's wait, so a second call for the floor gets nothing. The mark is not
  // undone if the caller later gives up.
  state->second = LevelSpawnState::Spawned;
  return state->first;
}

// No value means that the stack is empty; a value can still be a null handle, so callers test
// both.
std::optional<Engine::Handle<Engine::Transform>> XmasGiftsEvent::Init::TakeGift() {
  if (giftStack.empty()) return std::nullopt;
  Engine::Handle<Engine::Transform> gift = giftStack.top();
  giftStack.pop();
  return gift;
}

Engine::Task<void> XmasGiftsEvent::Init::SpawnInitialGifts(int32_t initialFloor) {
  // Keeps this object alive in the coroutine frame across the wait. It needs an owning shared_ptr
  // to exist already.
  const std::shared_ptr<Init> self = shared_from_this();
  Engine::Handle<Floor> floor = Claim(initialFloor);
  if (!floor) co_return;
  Engine::Task<void> wait = Engine::Async::Delay(kSpawnDelaySeconds);
  co_await wait;
  // Any of these may have been destroyed during the wait.
  if (!backing || !mainCamera || !floor) co_return;
  Engine::Transform* points = backing->_giftCameraPositionsParent.get();
  if (!points || backing->_giftCameraPositions.empty()) {
    Log::Error("XmasGiftsEvent: there are no spawn points in front of the camera; no gifts fall");
    co_return;
  }
  points->SetParent(mainCamera->transform());
  // Follows SetParent because the zero is meant relative to the camera; point positions are read
  // only after this.
  points->set_localPosition(Engine::Vector3::zero);
  for (int32_t i = 0; i < GIFTS_DROPPED_ON_INITIAL_FLOOR; ++i) {
    std::optional<Engine::Handle<Engine::Transform>> gift = TakeGift();
    if (!gift) continue;
    // The same point may come again.
    Engine::Handle<Engine::Transform> point =
        Quillon::Services::Utils::Extensions::RandomItem(backing->_giftCameraPositions);
    // The copy goes under the floor, not the camera, so it does not follow later camera moves. A
    // null point or template uses up the turn.
    if (point && *gift) InstantiateGift(gift->get(), point->position(), floor->transform(), initialFloor);
  }
}

Engine::Task<void> XmasGiftsEvent::Init::FloorChanged(int32_t floor) {
  const std::shared_ptr<Init> self = shared_from_this();
  Engine::Handle<Floor> target = Claim(floor);
  if (!target) co_return;
  Engine::Task<void> wait = Engine::Async::Delay(kSpawnDelaySeconds);
  co_await wait;
  if (!target) co_return;
  std::stack<Engine::Handle<Engine::Transform>> points;
  // Points are popped as they are used, so one drop does not use the same list entry twice.
  for (const auto& point : Misc::Shuffle(target->_xmasGiftsPositions)) points.push(point);
  for (int32_t i = 0; i < GIFTS_DROPPED_PER_FLOOR; ++i) {
    // The template is taken before the points are checked: with one point and two turns, two
    // templates go and at most one gift appears.
    std::optional<Engine::Handle<Engine::Transform>> gift = TakeGift();
    if (!gift || points.empty()) continue;
    Engine::Handle<Engine::Transform> point = points.top();
    points.pop();
    if (point && *gift) InstantiateGift(gift->get(), point->position(), point->parent(), floor);
  }
}

void XmasGiftsEvent::Init::InstantiateGift(Engine::Transform* gift, Engine::Vector3 position, Engine::Transform* parent,
                                          int32_t floor) {
  Engine::Transform* instance = Engine::Instantiate(gift, position, Engine::Quaternion::identity, parent);
  // The callback gets the requested position and runs only when a copy was made.
  if (instance && onGiftSpawn) onGiftSpawn(instance, position, floor);
}
