/*
 * Runs a cycle that keeps itself going: ScheduleDrive waits, RandomCarDrive starts one car's
 * tween, and the tween's finish callback schedules the next drive. Since the wait begins only on
 * arrival, drives follow one another instead of overlapping. m_Cars and m_StartPositions are
 * parallel lists filled by Start and read with the same index.
 */
#include "game/props/BackgroundCars.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/random/Random.hpp"
#include "packages/propertytween/TweenPosition.hpp"

void BackgroundCars::RegisterMessages(Engine::MessageTable& table) {
  // The name must match the string that ScheduleDrive passes to Invoke.
  table.Add("RandomCarDrive", &BackgroundCars::RandomCarDrive);
}

void BackgroundCars::Start() {
  m_Destination = transform()->Find("Destination");
  m_Cars.clear();
  m_StartPositions.clear();
  for (const char* name : {"BGCar1", "BGCar2", "BGCar3"}) {
    Engine::Transform* car = transform()->Find(name);
    auto* tween = car ? car->GetComponent<TweenPosition>() : nullptr;
    // A car without a tween is left out of both lists, which keeps their indices aligned.
    if (!tween) continue;
    m_Cars.emplace_back(tween);
    // Recorded before any drive, because the tween moves the car away from this place.
    m_StartPositions.push_back(car->position());
    car->gameObject()->SetActive(false);
  }
  ScheduleDrive();
}

void BackgroundCars::ScheduleDrive() {
  // The upper bound of the whole-number range is exclusive, so 7 gives waits of 2 to 6 seconds.
  Invoke("RandomCarDrive", static_cast<float>(Engine::Random::Range(kMinWait, kMaxWaitExclusive)));
}

void BackgroundCars::RandomCarDrive() {
  // Returning early here schedules nothing further, so the cycle ends.
  if (m_Cars.empty() || !m_Destination) return;
  auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(m_Cars.size())));
  TweenPosition* tween = m_Cars[index].get();
  if (!tween) return;
  // Both end points are world positions, so the tween has to work in world space.
  tween->worldSpace = true;
  tween->from = m_StartPositions[index];
  tween->to = m_Destination->position();
  Engine::Handle<BackgroundCars> self(this);
  Engine::Handle<Engine::GameObject> car(tween->gameObject());
  // The tween is reused for each drive of its car. Without this, a car's second arrival would run
  // two listeners and schedule two drives.
  tween->onFinished.RemoveAllListeners();
  tween->onFinished.AddListener([self, car] {
    BackgroundCars* cars = self.get();
    if (!cars) return;
    cars->StartRoutine(cars->DelayedDeactivation(car, kParkedSeconds));
    cars->ScheduleDrive();
  });
  // The tween is rewound before the car is shown, as its last drive left it at the destination.
  tween->ResetToBeginning();
  tween->set_enabled(true);
  tween->gameObject()->SetActive(true);
}

// The handle is taken by value so that it outlives the wait; a car destroyed meanwhile is skipped.
Engine::Routine BackgroundCars::DelayedDeactivation(Engine::Handle<Engine::GameObject> g, float time) {
  co_yield Engine::WaitForSeconds(time);
  if (Engine::GameObject* car = g.get()) car->SetActive(false);
}

void BackgroundCars::VisitFields(Engine::FieldVisitor& v) {
  v("m_Destination", m_Destination);
  v("m_Cars", m_Cars);
  v("m_StartPositions", m_StartPositions);
}
