/*
 * Exercises helpers that destroy game objects, tie an object's life to a tracker, and look up
 * components as options. The tests run in a simulated world whose frames advance only through
 * Step, so they can tell a deferred destruction from an immediate one. Handles are used to watch
 * the objects, since a handle can still be asked whether its object is alive after the object has
 * gone.
 */
#include "External/Services/Utils/Runtime/ComponentExts.hpp"

#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using ComponentExtsTest = Engine::Testing::WorldTest;

// An empty behaviour that serves as a component type to search for.
struct Probe final : Engine::Behaviour {
  static constexpr std::string_view typeName = "Probe";
};

TEST_F(ComponentExtsTest, DestroySafeDefersWhilePlayingAndIgnoresMissingObjects) {
  Engine::Handle<Engine::GameObject> box = Engine::GameObject::Create("Box");
  ComponentExts::DestroySafe(box);
  EXPECT_TRUE(box.alive());  // goes at the end of the frame
  Step();
  EXPECT_FALSE(box.alive());
  ComponentExts::DestroySafe(box);  // already gone: nothing
  ComponentExts::DestroySafe(nullptr);
  ComponentExts::DestroySafeSceneObject(nullptr);
}

TEST_F(ComponentExtsTest, DestroysAtOnceOutsidePlayModeAndTakesTheComponentsObject) {
  Engine::Handle<Engine::GameObject> box = Engine::GameObject::Create("Box");
  // Edit mode is a global switch, so it is turned off again before the check. No Step follows,
  // which proves the object went at once.
  Engine::Application::SetEditMode(true);
  // The handle refers to the transform, yet the whole box has to go with it.
  ComponentExts::DestroySafeSceneObject(Engine::Handle<Engine::Component>(box->transform()));
  Engine::Application::SetEditMode(false);
  EXPECT_FALSE(box.alive());
}

TEST_F(ComponentExtsTest, TrackedObjectIsDestroyedWithItsTracker) {
  auto tracker = Fablet::core::reactive::DisposableTracker::New();
  Engine::Handle<Engine::GameObject> box = Engine::GameObject::Create("Box");
  Engine::Handle<Engine::GameObject> gone = Engine::GameObject::Create("Gone");
  Fablet::core::reactive::TrackerExts::Track(tracker, box);
  Fablet::core::reactive::TrackerExts::Track(tracker, gone);
  // Kills one tracked object before the tracker is disposed, so Dispose meets a dead handle and
  // still has to destroy the box and empty its list.
  Engine::Object::DestroyImmediate(gone.get());
  tracker->Dispose();
  Step();
  EXPECT_FALSE(box.alive());
  EXPECT_EQ(tracker->trackedCount(), 0);
}

TEST_F(ComponentExtsTest, TryGetComponentOptFindsAComponentOnTheSameObject) {
  Engine::GameObject* box = Engine::GameObject::Create("Box");
  Engine::Handle<Engine::Component> transform(box->transform());
  // The lookup runs before Probe is added, so a missing component is seen to give an empty option.
  EXPECT_FALSE(ComponentExts::TryGetComponentOpt<Probe>(transform).isSome());
  Probe* probe = box->AddComponent<Probe>();
  EXPECT_EQ(ComponentExts::TryGetComponentOpt<Probe>(transform).unsafeGet(), probe);
  EXPECT_FALSE(ComponentExts::TryGetComponentOpt<Probe>(Engine::GameObject::Create("Other")->transform()).isSome());
}

}  // namespace
