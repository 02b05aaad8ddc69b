/*
 * Checks a component base that keeps one static reference per class to the component that woke
 * last. Creating a component stores it, and destroying the stored one clears the reference, at
 * once or at the end of the frame depending on the kind of destruction. The world fixture is
 * expected to start each test with no instance. The last test covers the methods that run a
 * callback on components around the manager in the object tree.
 */
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::GameObject;

// The class passes itself as the template argument, which gives it its own Instance() with the
// right type.
class Manager final : public InstanceComponent<Manager> {
 public:
  static constexpr std::string_view typeName = "Manager";
};

// Passes its own class on through an intermediate generic base.
template <class T>
class ManagerBase : public InstanceComponent<T> {};
class Derived final : public ManagerBase<Derived> {
 public:
  static constexpr std::string_view typeName = "Derived";
};

// Names another class than its own.
class Impostor final : public InstanceComponent<Manager> {
 public:
  static constexpr std::string_view typeName = "Impostor";
};

struct Part final : Engine::Behaviour {
  static constexpr std::string_view typeName = "Part";
};
struct Zone final : Engine::Behaviour {
  static constexpr std::string_view typeName = "Zone";
};

using InstanceComponentTest = Engine::Testing::WorldTest;

TEST_F(InstanceComponentTest, CreatingAManagerSetsInstanceAndDestroyingItClearsIt) {
  EXPECT_FALSE(Manager::Instance());
  Manager* manager = GameObject::Create("Manager")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance().get(), manager);

  Engine::Object::Destroy(manager->gameObject());
  EXPECT_EQ(Manager::Instance().get(), manager);  // still there until the end of the frame
  Step();
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(InstanceComponentTest, EveryWorldStartsWithoutAManager) {
  EXPECT_FALSE(Manager::Instance());
  // The manager is left alive on purpose of the check above: a reference that survived the world's
  // end would make a later test start with an instance.
  GameObject::Create("Manager")->AddComponent<Manager>();
}

TEST_F(InstanceComponentTest, DestroyingTheOlderOfTwoManagersKeepsTheNewer) {
  Manager* older = GameObject::Create("Older")->AddComponent<Manager>();
  Manager* newer = GameObject::Create("Newer")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance().get(), newer);
  // Destroying a component may clear the reference only when it is the stored one; otherwise the
  // newer manager would be lost here.
  Engine::Object::DestroyImmediate(older);
  EXPECT_EQ(Manager::Instance().get(), newer);
  Engine::Object::DestroyImmediate(newer);
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(InstanceComponentTest, AManagerOnAnInactiveObjectIsStoredWhenItFirstWakes) {
  GameObject* object = GameObject::Create("Manager");
  // The object has to be inactive before the component is added, because adding it to an active
  // object wakes it at once.
  object->SetActive(false);
  Manager* manager = object->AddComponent<Manager>();
  EXPECT_FALSE(Manager::Instance());
  object->SetActive(true);
  EXPECT_EQ(Manager::Instance().get(), manager);
}

TEST_F(InstanceComponentTest, AnIntermediateBaseMayPassTheClassOn) {
  Derived* derived = GameObject::Create("Derived")->AddComponent<Derived>();
  EXPECT_EQ(Derived::Instance().get(), derived);
}

TEST_F(InstanceComponentTest, NamingAnotherClassFailsToStore) {
  // The expected error is announced first, as it is logged while the component is being added. The
  // store fails because Impostor does not derive from Manager, so the reference stays empty.
  ExpectConsoleError("Unable to cast object of type 'Impostor' to type 'Manager'.");
  GameObject::Create("Impostor")->AddComponent<Impostor>();
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(InstanceComponentTest, TheRunnersWorkOnTheComponentItself) {
  // The tree is Root with the children Child and Zone, and Inner below Zone. Parts sit on Root,
  // Child and Inner, while Zone carries only the scope type.
  GameObject* root = GameObject::Create("Root");
  Manager* manager = root->AddComponent<Manager>();
  root->AddComponent<Part>();
  GameObject* child = GameObject::Create("Child", root->transform());
  child->AddComponent<Part>();
  GameObject* zone = GameObject::Create("Zone", root->transform());
  zone->AddComponent<Zone>();
  GameObject::Create("Inner", zone->transform())->AddComponent<Part>();

  std::vector<std::string> seen;
  auto record = [&](Part& p) { seen.push_back(p.name()); };
  manager->Run<Part>(record);
  manager->RunChilds<Part>(record);
  manager->RunChildsObjectScope<Part, Zone>(record);
  manager->RunParent<Part>(record);
  // One list gathers the visits of all four calls in order, so it fixes their sequence and number.
  // Child appears twice but Inner, which lies below the Zone, only once.
  EXPECT_EQ(seen, (std::vector<std::string>{"Root", "Root", "Child", "Inner", "Root", "Child", "Root", "Root"}));
}

}  // namespace
