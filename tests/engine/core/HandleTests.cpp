/*
 * Follows a handle through the life of its object: readable while the object exists, equal to null
 * and throwing on use once it is gone. The tests create objects in the fixture's world, take
 * handles to them and end the objects either by a deferred destroy followed by Step or at once.
 * Identity rests on instance ids, which grow in creation order and double as hash codes.
 */
#include "engine/core/Handle.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/IsAbsent.hpp"

namespace Engine {
namespace {

class Probe : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Probe";
  int value = 7;
};

using HandleTests = Testing::WorldTest;

TEST_F(HandleTests, ObjectsHaveIncreasingIdsAndTheirTextForm) {
  GameObject* a = GameObject::Create("Hand");
  auto* probe = a->AddComponent<Probe>();
  GameObject* b = GameObject::Create("Foot");
  EXPECT_LT(a->instanceId(), probe->instanceId());
  EXPECT_LT(probe->instanceId(), b->instanceId());
  EXPECT_EQ(a->ToString(), "Hand (GameObject)");
  EXPECT_EQ(probe->ToString(), "Hand (Probe)");
  EXPECT_EQ(a->transform()->ToString(), "Hand (Transform)");
  EXPECT_EQ(a->GetHashCode(), a->instanceId());
}

TEST_F(HandleTests, DeadHandlesReadAsAbsentAndEqualNull) {
  GameObject* object = GameObject::Create("Box");
  Handle<Probe> probe = object->AddComponent<Probe>();
  Handle<Component> upcast = probe;
  Handle<Probe> copy = probe;
  EXPECT_TRUE(probe.alive());
  EXPECT_EQ(probe, copy);
  EXPECT_EQ(upcast.GetHashCode(), probe->instanceId());
  EXPECT_FALSE(Support::IsAbsent(probe));

  Object::Destroy(object);
  EXPECT_TRUE(probe.alive()) << "a pending destroy stays readable until the sweep";
  EXPECT_EQ(probe->value, 7);
  // Step carries out the pending destroy. Nothing assigns to the handle, yet from here it equals
  // null and an empty handle, and its hash falls from the instance id to 0.
  Step();
  EXPECT_FALSE(probe.alive());
  EXPECT_FALSE(static_cast<bool>(probe));
  EXPECT_EQ(probe, nullptr);
  EXPECT_EQ(probe, Handle<Probe>());
  EXPECT_EQ(probe.GetHashCode(), 0);
  EXPECT_EQ(probe.get(), nullptr);
  EXPECT_TRUE(Support::IsAbsent(probe));
}

TEST_F(HandleTests, CallingThroughDeadOrNullHandlesThrowsNamingTheType) {
  Handle<Probe> never;
  try {
    (void)never->value;
    // FAIL returns from the test instead of throwing, so the catch below cannot swallow it. With
    // no object to ask, the name in the message has to come from the handle's static type.
    FAIL() << "no throw";
  } catch (const MissingReferenceError& e) {
    EXPECT_NE(e.Message().find("'Probe'"), std::string::npos) << e.Message();
  }
  Handle<GameObject> object = GameObject::Create("Gone");
  Object::DestroyImmediate(object.get());
  EXPECT_THROW((void)object->name(), Support::MissingReferenceException);
  EXPECT_THROW((void)*object, Error);
}

TEST_F(HandleTests, HandleCastDowncastsOrGivesEmpty) {
  GameObject* object = GameObject::Create("Cast");
  Handle<Component> component = object->AddComponent<Probe>();
  Handle<Component> transform = object->transform();
  EXPECT_EQ(HandleCast<Probe>(component).get(), object->GetComponent<Probe>());
  // The transform is held as a Component just like the probe, so only its run-time type can rule
  // it out.
  EXPECT_FALSE(HandleCast<Probe>(transform).alive());
  EXPECT_FALSE(HandleCast<Probe>(Handle<Component>()).alive());
}

TEST_F(HandleTests, HashesByInstanceIdInContainers) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  std::unordered_set<Handle<GameObject>> set{a, b, a};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(std::hash<Handle<GameObject>>()(a), static_cast<size_t>(a->instanceId()));
}

}  // namespace
}  // namespace Engine
