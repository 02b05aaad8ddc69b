// The 2D physics of the engine beside Box2D's own world on the same shapes, in one binary:
// - the queries of one touch and one fall (a camera's ray intersection, then three 100-unit rays)
//   among 1,000 static colliders, against b2World's point query and ray casts;
// - the trigger pass over 300 solid colliders and 50 triggers on moving bodies, against b2World::Step
//   with sensors (solids filtered so they meet only sensors, as in the engine's pair rule).
// Reports the heap allocations per operation of the engine's side.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/HeapAllocations.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/TriggerPass2D.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// One collider of a scene, shared by both sides.
struct ShapeSpec {
  // The z is used in the queries alone, as depth under a touch. The trigger pass places every body
  // at z 0.
  Vector3 at;
  bool circle;
  Vector2 size;  // a circle's diameter in x
};

// The members of a braced list are evaluated left to right, so each shape draws x, y, depth, width
// and height in that order. A fixed seed therefore gives both sides identical scenes. Every third
// shape from index 0 is a circle, 334 of 1,000, and it draws a height it doesn't use.
std::vector<ShapeSpec> RandomShapes(std::mt19937& random, int32_t count, float area, float smallest, float largest) {
  std::uniform_real_distribution<float> place(-area / 2, area / 2), depth(0, 10), extent(smallest, largest);
  std::vector<ShapeSpec> shapes;
  for (int32_t i = 0; i < count; ++i)
    shapes.push_back({{place(random), place(random), depth(random)}, i % 3 == 0, {extent(random), extent(random)}});
  return shapes;
}

// Takes the same full sizes as AddFixture: a width of 3 makes a circle of radius 1.5 or a box 3
// wide. The collider is returned so that the trigger benchmark can set its trigger flag.
Engine::Collider2D* AddCollider(Engine::GameObject* object, const ShapeSpec& shape) {
  if (shape.circle) {
    auto* circle = object->AddComponent<Engine::CircleCollider2D>();
    circle->set_radius(shape.size.x / 2);
    return circle;
  }
  auto* box = object->AddComponent<Engine::BoxCollider2D>();
  box->set_size(shape.size);
  return box;
}

// CreateFixture clones the shape, so the local circle and box may go out of scope on return. Both
// are declared outside the branches because the definition only points at them until that call.
b2Fixture* AddFixture(b2Body* body, const ShapeSpec& shape, bool sensor, b2Filter filter) {
  b2FixtureDef fixture;
  b2CircleShape circle;
  b2PolygonShape box;
  if (shape.circle) {
    circle.m_radius = shape.size.x / 2;
    fixture.shape = &circle;
  } else {
    // SetAsBox takes half extents, while set_size on the engine's side is given the full size.
    box.SetAsBox(shape.size.x / 2, shape.size.y / 2);
    fixture.shape = &box;
  }
  fixture.isSensor = sensor;
  fixture.filter = filter;
  // The density gives the dynamic solids of the trigger scene their mass. It has no effect on
  // static or kinematic bodies.
  fixture.density = 1;
  return body->CreateFixture(&fixture);
}

// --- Queries ---

constexpr int32_t kColliders = 1000;
// A square of 200 by 200 holding 1,000 shapes has one shape per 40 square units on average.
constexpr float kQueryArea = 200;
// The sets are made before the timed loop and reused in turn, so the cost of random numbers stays
// out of the measurement.
constexpr int32_t kQuerySets = 256;

// The input of one operation: one touch point and three rays, with origins[i] and directions[i]
// belonging together.
struct QuerySet {
  Vector2 touch;
  Vector2 origins[3];
  Vector2 directions[3];
};

// Must be called with the generator as RandomShapes left it. Both query benchmarks do so from the
// same seed, and so ask the same questions of the same scene.
std::vector<QuerySet> RandomQueries(std::mt19937& random) {
  std::uniform_real_distribution<float> place(-kQueryArea / 2, kQueryArea / 2), angle(0, 6.2831853f);
  std::vector<QuerySet> sets(kQuerySets);
  for (QuerySet& set : sets) {
    set.touch = {place(random), place(random)};
    for (int32_t i = 0; i < 3; ++i) {
      float a = angle(random);
      set.origins[i] = {place(random), place(random)};
      // Cosine and sine give a unit vector, so a distance of 100 here and an end point of origin
      // plus 100 times direction there describe the same ray.
      set.directions[i] = {std::cos(a), std::sin(a)};
    }
  }
  return sets;
}

void BM_EngineTouchAndFallQueries(benchmark::State& state) {
  auto world = Engine::World::Create();
  std::mt19937 random(12345);
  for (const ShapeSpec& shape : RandomShapes(random, kColliders, kQueryArea, 0.5f, 3)) {
    Engine::GameObject* object = Engine::GameObject::Create("Collider");
    object->transform()->set_position(shape.at);
    AddCollider(object, shape);
  }
  std::vector<QuerySet> sets = RandomQueries(random);
  Engine::Physics2D::Raycast({0, 0}, Vector2::right);  // the first query syncs every shape
  int64_t hits = 0;
  size_t next = 0;
  // Read after the scene is built and the shapes are synced, so the report covers the loop alone.
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    const QuerySet& set = sets[next++ % sets.size()];
    // Depths run from 0 to 10, so a ray from z -10 towards positive z has every collider in front
    // of it. One at depth 3 lies 13 units along.
    Engine::Ray camera({set.touch.x, set.touch.y, -10}, {0, 0, 1});
    hits += static_cast<bool>(Engine::Physics2D::GetRayIntersection(camera));
    for (int32_t i = 0; i < 3; ++i)
      hits += static_cast<bool>(Engine::Physics2D::Raycast(set.origins[i], set.directions[i], 100));
  }
  BenchHeap::ReportAllocations(state, before);
  // Between 0 and 4: at most one for the touch and one for each ray. Comparing it with the other
  // side's value shows whether both find the same things.
  state.counters["hitsPerOp"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineTouchAndFallQueries)->Unit(benchmark::kMicrosecond);

// The nearest hit of a b2World ray cast.
struct ClosestRay : b2RayCastCallback {
  bool hit = false;
  float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
    hit = true;
    // Returning the fraction clips the ray there, so later reports can only be nearer. After a hit
    // at 0.4 of a 100-unit ray, only the first 40 units are still searched.
    return fraction;
  }
};

// The fixture nearest in z under a point.
struct PointPick : b2QueryCallback {
  b2Vec2 point;
  const b2Fixture* best = nullptr;
  float bestZ = 0;
  bool ReportFixture(b2Fixture* fixture) override {
    float z = static_cast<float>(fixture->GetUserData().pointer) / 1000.0f;
    // QueryAABB reports fixtures by their bounding boxes, so a point beside a circle's edge can
    // still be reported and needs the exact test. At equal depth the fixture reported first stays.
    if (fixture->TestPoint(point) && (!best || z < bestZ)) {
      best = fixture;
      bestZ = z;
    }
    // False would end the query at the first fixture, before a nearer one could be seen.
    return true;
  }
};

// The bodies are static by default and the world is never stepped: CreateFixture already enters
// each shape in the broad phase, which is all that the queries need.
void BM_Box2DWorldTouchAndFallQueries(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  std::mt19937 random(12345);
  for (const ShapeSpec& shape : RandomShapes(random, kColliders, kQueryArea, 0.5f, 3)) {
    b2BodyDef def;
    def.position.Set(shape.at.x, shape.at.y);
    b2Fixture* fixture = AddFixture(world.CreateBody(&def), shape, false, b2Filter());
    // The user data holds the depth in whole thousandths, which PointPick divides again: 3.4567 is
    // stored as 3456 and read as 3.456. The depth must not be negative, as the integer is
    // unsigned.
    fixture->GetUserData().pointer = static_cast<uintptr_t>(shape.at.z * 1000);
  }
  std::vector<QuerySet> sets = RandomQueries(random);
  int64_t hits = 0;
  size_t next = 0;
  for (auto _ : state) {
    const QuerySet& set = sets[next++ % sets.size()];
    PointPick pick;
    pick.point.Set(set.touch.x, set.touch.y);
    // Both corners are the touch point, so the box has no area and selects only fixtures whose
    // bounds contain that point.
    b2AABB box{pick.point, pick.point};
    world.QueryAABB(&pick, box);
    hits += pick.best != nullptr;
    for (int32_t i = 0; i < 3; ++i) {
      ClosestRay ray;
      b2Vec2 from(set.origins[i].x, set.origins[i].y);
      world.RayCast(&ray, from, from + 100 * b2Vec2(set.directions[i].x, set.directions[i].y));
      hits += ray.hit;
    }
  }
  state.counters["hitsPerOp"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Box2DWorldTouchAndFallQueries)->Unit(benchmark::kMicrosecond);

// --- Triggers ---

constexpr int32_t kSolids = 300;
constexpr int32_t kTriggers = 50;
// Far denser than the query scene, 350 shapes in 40 by 40 units, so that triggers have many
// overlaps to find.
constexpr float kTriggerArea = 40;
// Steps wrap around after 64 positions. The return from the last to the first is a jump, the same
// one on both sides.
constexpr int32_t kFrames = 64;

// Every body's position in each of kFrames steps: a circle of radius 1 at its own pace.
struct Motion {
  std::vector<ShapeSpec> shapes;  // the solids, then the triggers
  // Indexed by step, then by shape in the order of shapes.
  std::vector<std::vector<b2Vec2>> frames;
};

Motion MakeMotion() {
  std::mt19937 random(777);
  Motion motion;
  motion.shapes = RandomShapes(random, kSolids, kTriggerArea, 0.3f, 1);
  for (ShapeSpec& trigger : RandomShapes(random, kTriggers, kTriggerArea, 1.5f, 3)) {
    // All triggers are boxes. Their height was drawn even where RandomShapes had chosen a circle,
    // so size is complete.
    trigger.circle = false;
    motion.shapes.push_back(trigger);
  }
  std::uniform_real_distribution<float> pace(0.05f, 0.3f), phase(0, 6.2831853f);
  std::vector<float> paces, phases;
  for (size_t i = 0; i < motion.shapes.size(); ++i) paces.push_back(pace(random)), phases.push_back(phase(random));
  for (int32_t f = 0; f < kFrames; ++f) {
    std::vector<b2Vec2> frame;
    for (size_t i = 0; i < motion.shapes.size(); ++i) {
      // With phase 0 and pace 0.1, step 10 gives an angle of 1 and an offset of about (0.54, 0.84)
      // from the shape's own place.
      float a = phases[i] + paces[i] * static_cast<float>(f);
      frame.emplace_back(motion.shapes[i].at.x + std::cos(a), motion.shapes[i].at.y + std::sin(a));
    }
    motion.frames.push_back(std::move(frame));
  }
  return motion;
}

// Runs the pass directly instead of stepping the World, so no other frame work is timed. Writing
// the positions is part of the timed step, as SetTransform is on the other side.
void BM_EngineTriggerPass(benchmark::State& state) {
  auto world = Engine::World::Create();
  Motion motion = MakeMotion();
  std::vector<Engine::Transform*> transforms;
  for (size_t i = 0; i < motion.shapes.size(); ++i) {
    bool trigger = i >= static_cast<size_t>(kSolids);
    Engine::GameObject* object = Engine::GameObject::Create(trigger ? "Trigger" : "Solid");
    object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(trigger ? Engine::RigidbodyType2D::Kinematic
                                                                       : Engine::RigidbodyType2D::Dynamic);
    AddCollider(object, motion.shapes[i])->set_isTrigger(trigger);
    transforms.push_back(object->transform());
  }
  Engine::TriggerPass2D& pass = Engine::TriggerPass2D::current();
  int64_t pairs = 0;
  int32_t frame = 0;
  auto step = [&] {
    const std::vector<b2Vec2>& at = motion.frames[static_cast<size_t>(frame++ % kFrames)];
    for (size_t i = 0; i < transforms.size(); ++i) transforms[i]->set_position({at[i].x, at[i].y, 0});
    pass.Run();
    pairs += pass.pairCount();
  };
  for (int32_t i = 0; i < kFrames; ++i) step();  // warm: every list at its size
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) step();
  BenchHeap::ReportAllocations(state, before, "allocsPerStep");
  // The count of the last step, not the sum over all steps.
  state.counters["pairs"] = benchmark::Counter(static_cast<double>(pass.pairCount()));
  benchmark::DoNotOptimize(pairs);
}
BENCHMARK(BM_EngineTriggerPass)->Unit(benchmark::kMicrosecond);

struct SensorCount : b2ContactListener {
  int64_t begins = 0;
  int64_t ends = 0;
  void BeginContact(b2Contact*) override { ++begins; }
  void EndContact(b2Contact*) override { ++ends; }
};

void BM_Box2DWorldStepWithSensors(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  SensorCount listener;
  world.SetContactListener(&listener);
  Motion motion = MakeMotion();
  std::vector<b2Body*> bodies;
  // Two fixtures pass the filter when each one's mask holds the other's category. Solid against
  // solid fails, as 2 & 1 is 0; solid against sensor passes, as 2 & 2 and 3 & 1 are both nonzero.
  b2Filter solid, sensor;
  solid.categoryBits = 1;
  solid.maskBits = 2;
  sensor.categoryBits = 2;
  sensor.maskBits = 3;
  for (size_t i = 0; i < motion.shapes.size(); ++i) {
    bool trigger = i >= static_cast<size_t>(kSolids);
    b2BodyDef def;
    // Box2D makes a contact only where at least one body is dynamic, so the solids have to be.
    def.type = trigger ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(motion.shapes[i].at.x, motion.shapes[i].at.y);
    b2Body* body = world.CreateBody(&def);
    AddFixture(body, motion.shapes[i], trigger, trigger ? sensor : solid);
    bodies.push_back(body);
  }
  int32_t frame = 0;
  auto step = [&] {
    const std::vector<b2Vec2>& at = motion.frames[static_cast<size_t>(frame++ % kFrames)];
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetTransform(at[i], 0);
    // Sensor contacts produce no impulses, so one velocity and one position iteration are enough.
    world.Step(0.02f, 1, 1);
  };
  for (int32_t i = 0; i < kFrames; ++i) step();
  for (auto _ : state) step();
  // Counts the world's whole contact list, including pairs whose bounding boxes overlap while the
  // shapes don't touch.
  state.counters["pairs"] = benchmark::Counter(static_cast<double>(world.GetContactCount()));
  benchmark::DoNotOptimize(listener.begins + listener.ends);
}
BENCHMARK(BM_Box2DWorldStepWithSensors)->Unit(benchmark::kMicrosecond);

}  // namespace
