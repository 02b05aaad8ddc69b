/*
 * Checks copying of objects and components: where the copy is placed, which references follow it,
 * which lifecycle calls it gets and which scene it joins. A copied root gets "(Clone)" added to
 * its name, and passing a component copies the whole object that holds it and returns the matching
 * component. The lifecycle tests clear the recorder's log after building the originals, so that
 * only calls made by copying are compared.
 */
#include "engine/scenes/Instantiate.hpp"

#include <gtest/gtest.h>

#include "engine/core/Errors.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/engine/scenes/SceneSamples.hpp"

namespace Engine::Samples {
namespace {

using Testing::LifecycleRecorder;
using InstantiateTest = ContentTest;

TEST_F(InstantiateTest, TheCopyIsPlacedByTheOverloadUsed) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_localPosition({10, 0, 0});
  parent->transform()->set_localScale({2, 2, 2});
  GameObject* original = GameObject::Create("Thing", parent->transform());
  original->transform()->set_localPosition({1, 1, 0});
  GameObject* other = GameObject::Create("Other");
  other->transform()->set_localPosition({0, 5, 0});

  // Without a parent the copy keeps the world position: 10 + 2 * 1 = 12 for x and 2 * 1 = 2 for y.
  GameObject* free = Instantiate(original);
  EXPECT_EQ(nullptr, free->transform()->parent());
  EXPECT_EQ(Vector3(12, 2, 0), free->transform()->position());

  // With only a parent given, the local values are kept, so the copy moves along with its new
  // parent.
  GameObject* local = Instantiate(original, other->transform());
  EXPECT_EQ(other->transform(), local->transform()->parent());
  EXPECT_EQ(Vector3(1, 1, 0), local->transform()->localPosition());

  // The flag keeps the world placement instead. Under Other at (0, 5, 0) the world position is
  // still (12, 2, 0), and the scale of 2 from the old parent is carried over.
  GameObject* kept = Instantiate(original, other->transform(), true);
  EXPECT_EQ(Vector3(12, 2, 0), kept->transform()->position());
  EXPECT_EQ(Vector3(2, 2, 2), kept->transform()->lossyScale());

  // Position and rotation are world values even with a parent: Other's y of 5 is not added.
  GameObject* placed = Instantiate(original, Vector3(0, 0, 5), Quaternion::Euler(0, 0, 90), other->transform());
  EXPECT_EQ(other->transform(), placed->transform()->parent());
  EXPECT_EQ(Vector3(0, 0, 5), placed->transform()->position());
  EXPECT_EQ(Quaternion::Euler(0, 0, 90), placed->transform()->rotation());
  EXPECT_EQ("Thing(Clone)", placed->name());
}

TEST_F(InstantiateTest, CopyingAComponentCopiesItsObjectAndGivesTheCounterpart) {
  Testing::SceneBuilder builder;
  auto& root = builder.Object("Cart").Add<Mover>();
  root.Child("Wheel").Add<Mover>([](Mover& m) { m.speed = 7; });
  builder.Build();
  auto* wheel = root.gameObject()->transform()->Find("Wheel")->GetComponent<Mover>();
  // A reference to something inside the copied tree. In the copy it must point to the copied
  // wheel, not to this one.
  root.component<Mover>()->peer = wheel;
  LifecycleRecorder::log().clear();

  // Wheel is copied without Cart above it, so the copy has no parent.
  Mover* copy = Instantiate(wheel);
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(wheel, copy);
  EXPECT_EQ(7.0f, copy->speed);
  EXPECT_EQ("Wheel(Clone)", copy->name());
  EXPECT_EQ(nullptr, copy->transform()->parent());

  Mover* cart = Instantiate(root.component<Mover>(), Vector3(1, 0, 0), Quaternion::identity);
  EXPECT_EQ(cart->transform()->Find("Wheel")->GetComponent<Mover>(), cart->peer.get());
  EXPECT_EQ(Vector3(1, 0, 0), cart->transform()->position());
}

TEST_F(InstantiateTest, InactiveAndDisabledPartsStayAsleep) {
  Testing::SceneBuilder builder;
  auto& box = builder.Object("Box").Inactive().Add<Mover>();
  auto& lid = builder.Object("Lid").Add<Mover>([](Mover& m) { m.set_enabled(false); });
  builder.Build();
  LifecycleRecorder::log().clear();

  GameObject* boxCopy = Instantiate(box.gameObject());
  EXPECT_FALSE(boxCopy->activeSelf());
  GameObject* lidCopy = Instantiate(lid.gameObject());
  EXPECT_FALSE(lidCopy->GetComponent<Mover>()->enabled());
  // A disabled component on an active object still gets Awake but no OnEnable. The inactive Box
  // gets neither until it is activated below.
  EXPECT_EQ(std::vector<std::string>{"Lid(Clone).Awake"}, LifecycleRecorder::LifecycleLines());
  boxCopy->SetActive(true);
  EXPECT_EQ("Box(Clone).OnEnable", LifecycleRecorder::LifecycleLines().back());
}

// The exception from Awake ends up in the console and does not reach the caller, who still gets
// the copy with its component.
TEST_F(InstantiateTest, AThrowingAwakeStillGivesTheCopy) {
  ExpectConsoleError("broken on purpose");
  GameObject* original = GameObject::Create<Faulty>("Fragile");
  GameObject* copy = Instantiate(original);
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(nullptr, copy->GetComponent<Faulty>());
  ASSERT_FALSE(LifecycleRecorder::Lines("Fragile(Clone)").empty());
  EXPECT_EQ("Fragile(Clone).Awake", LifecycleRecorder::Lines("Fragile(Clone)").front());
}

TEST_F(InstantiateTest, NullAndDestroyedOriginalsThrow) {
  // The cast picks the type to copy, since a bare nullptr does not give one.
  EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), ArgumentError);
  GameObject* gone = GameObject::Create("Gone");
  Object::DestroyImmediate(gone);
  EXPECT_THROW(Instantiate(gone), ArgumentError);
  EXPECT_THROW(Instantiate(static_cast<Mover*>(nullptr)), ArgumentError);
}

TEST_F(InstantiateTest, CopiesLandInTheParentsScene) {
  GameObject* kept = GameObject::Create("Kept");
  Object::DontDestroyOnLoad(kept);
  GameObject* original = GameObject::Create("Thing");
  GameObject* underKept = Instantiate(original, kept->transform());
  EXPECT_EQ(kept->scene(), underKept->scene());
  EXPECT_EQ(SceneManager::GetActiveScene(), Instantiate(original)->scene());
}

// The copy is put below the object being copied, so it must not find itself among the children. It
// ends up with Leaf alone, while the original has Leaf and the copy.
TEST_F(InstantiateTest, ACopyInsideItsOriginalCopiesTheTreeAsItWas) {
  GameObject* original = GameObject::Create("Tree");
  GameObject::Create("Leaf", original->transform());
  GameObject* copy = Instantiate(original, original->transform());
  EXPECT_EQ(1, copy->transform()->childCount());
  EXPECT_EQ(2, original->transform()->childCount());
}

}  // namespace
}  // namespace Engine::Samples
