#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <utility>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/Floor.hpp"
#include "game/XmasGiftsEvent.hpp"
#include "support/Dictionary.hpp"

// The seasonal gifts event of one game scene, owned by App: gift boxes appear once per floor, three
// in front of the camera a second after a floor is entered from the floor-select screen, two at a
// floor's own spawn points a second after a ride brings the camera there, taken from the shuffled
// templates until none is left. A floor is claimed when its routine starts, so it gets gifts once,
// even from two routines within a second. Nothing is stored. Held by shared_ptr (a running routine
// keeps it). Main thread only.
class XmasGiftsEvent::Init : public std::enable_shared_from_this<XmasGiftsEvent::Init> {
 public:
  enum class LevelSpawnState : int32_t { Spawned = 0, Pending = 1 };
  // A new gift's instance, its position and its floor.
  using OnGiftSpawn = std::function<void(Engine::Transform* gift, Engine::Vector3 position, int32_t floor)>;
  using SpawnState = std::pair<Engine::Handle<Floor>, LevelSpawnState>;

  static constexpr float kSpawnDelaySeconds = 1;

  // Every floor (keyed by its index) starts Pending; the backing's templates are shuffled in place and
  // stacked, so the last of the shuffled list comes first.
  Init(Engine::Handle<XmasGiftsEvent> backing, Engine::Handle<Engine::Camera> mainCamera,
       const std::vector<Engine::Handle<Floor>>& floors, OnGiftSpawn onGiftSpawn);

  // Claims the Pending floor (nothing for another), waits 1 s of scaled time, stands the camera's
  // spawn points in front of the camera and places up to three gifts at random ones of them.
  Engine::Task<void> SpawnInitialGifts(int32_t initialFloor);
  // Claims the Pending floor (nothing for another), waits 1 s of scaled time and places up to two
  // gifts at the floor's shuffled spawn points; a template taken when no point is left is used up.
  Engine::Task<void> FloorChanged(int32_t floor);
  // A copy of the template at the position, unrotated, under the parent, handed to onGiftSpawn.
  void InstantiateGift(Engine::Transform* gift, Engine::Vector3 position, Engine::Transform* parent, int32_t floor);

  Engine::Handle<XmasGiftsEvent> backing;
  Engine::Handle<Engine::Camera> mainCamera;
  OnGiftSpawn onGiftSpawn;
  Support::Dictionary<int32_t, SpawnState> spawnStates;
  std::stack<Engine::Handle<Engine::Transform>> giftStack;

 private:
  // The floor's Floor when it was Pending, now Spawned; null otherwise.
  Engine::Handle<Floor> Claim(int32_t floor);
  // The next template; none once the stack is empty.
  std::optional<Engine::Handle<Engine::Transform>> TakeGift();
};
