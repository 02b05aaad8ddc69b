/*
 * Measures how the cost of destroying game objects grows with their number, by timing a run over
 * 4,000 objects against one over 40,000. BestSeconds builds the objects off the clock and times
 * their removal, and the ratio of the two results is held under a fixed bound. The fixture's tests
 * remove all roots of a scene and then the children of one parent inside a living world; the last
 * test times the destruction of a whole World and so manages that world itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

class Ticker : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Ticker";
  void Update() override {}
};
class Slow : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Slow";
  void LateUpdate() override {}
};

// Tearing down ten times the objects must cost about ten times as much; quadratic removal from the
// scene's roots or the receiver lists costs a hundred times. The bound leaves room for a loaded
// machine; the best of three runs keeps out one-off stalls.
constexpr int32_t kSmall = 4'000;
constexpr int32_t kFactor = 10;
constexpr double kGenerousRatio = 30;

// Calls prepare before every attempt because run destroys what prepare built; the clock starts
// after it, so building is not measured. The start value of 1e9 seconds gives way to the first
// real time.
double BestSeconds(const std::function<void()>& prepare, const std::function<void()>& run) {
  double best = 1e9;
  for (int32_t attempt = 0; attempt < 3; ++attempt) {
    prepare();
    auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

class TeardownTest : public Testing::WorldTest {
 protected:
  void RegisterComponents(ComponentRegistry& registry) override { registry.Register<Slow>("Slow", 10); }

  // Roots with behaviours of two execution orders, interleaved in the receiver lists.
  static void MakeRoots(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      GameObject* root = GameObject::Create("Root");
      root->AddComponent<Ticker>();
      root->AddComponent<Slow>();
    }
  }

  void ExpectLinear(const std::function<void(int32_t)>& prepare, const std::function<void()>& run) {
    double small = BestSeconds([&] { prepare(kSmall); }, run);
    double large = BestSeconds([&] { prepare(kSmall * kFactor); }, run);
    // With small = 0.01 s the limit is 0.35 s: linear growth gives about 0.1 s and passes,
    // quadratic growth about 1 s and fails. The added 0.05 s keeps timer noise from deciding when
    // small is close to zero.
    EXPECT_LT(large, kGenerousRatio * small + 0.05) << small << " s for " << kSmall << " objects";
  }
};

TEST_F(TeardownTest, DestroyingEveryRootOfASceneIsLinear) {
  SceneData& scene = world().activeScene();
  ExpectLinear(
      [&](int32_t count) {
        MakeRoots(count);
        // Steps once before the clock starts, so that what the first frame does for new objects
        // stays out of the measurement.
        Step();
      },
      [&] {
        world().lifecycle().DestroyAll({&scene});
        // This Step is timed too, so removal work left to the frame counts towards the result.
        Step();
      });
  EXPECT_TRUE(scene.roots.empty());
}

TEST_F(TeardownTest, DestroyingTheChildrenOfOneRootInOrderIsLinear) {
  GameObject* parent = GameObject::Create("Parent");
  ExpectLinear(
      [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
          GameObject* child = GameObject::Create("Child");
          child->transform()->SetParent(parent->transform(), false);
          child->AddComponent<Ticker>();
        }
        Step();
      },
      [&] {
        // The children are gathered before the first Destroy, so the indices stay valid whether or
        // not destroying changes the child list at once.
        std::vector<GameObject*> children;
        for (int32_t i = 0; i < parent->transform()->childCount(); ++i)
          children.push_back(parent->transform()->GetChild(i)->gameObject());
        for (GameObject* child : children) Object::Destroy(child);
        Step();
      });
  EXPECT_EQ(0, parent->transform()->childCount());
}

TEST(Teardown, TheEndOfAWorldIsLinear) {
  std::unique_ptr<World> world;
  auto prepare = [&](int32_t count) {
    // Ends an earlier world before the next is created; the assignment alone would destroy it only
    // after Create had returned.
    world.reset();
    world = World::Create();
    world->registry().Register<Slow>("Slow", 10);
    for (int32_t i = 0; i < count; ++i) {
      GameObject* root = GameObject::Create("Root");
      root->AddComponent<Ticker>();
      root->AddComponent<Slow>();
    }
    world->Step(0.02f);
  };
  double small = BestSeconds([&] { prepare(kSmall); }, [&] { world.reset(); });
  double large = BestSeconds([&] { prepare(kSmall * kFactor); }, [&] { world.reset(); });
  EXPECT_LT(large, kGenerousRatio * small + 0.05) << small << " s for " << kSmall << " objects";
}

}  // namespace
}  // namespace Engine
