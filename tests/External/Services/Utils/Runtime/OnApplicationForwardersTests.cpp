/*
 * Raises focus, pause and quit changes in a test world and checks what the forwarder components
 * pass on. The handlers append to a local vector, so the order of delivery is checked along with
 * the content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/OnApplicationFocusForwarder.hpp"
#include "External/Services/Utils/Runtime/OnApplicationPauseForwarder.hpp"
#include "External/Services/Utils/Runtime/OnApplicationQuitForwarder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::GameObject;

using OnApplicationForwardersTest = Engine::Testing::WorldTest;

TEST_F(OnApplicationForwardersTest, FocusAndPauseChangesReachTheSubscribersInOrder) {
  GameObject* object = GameObject::Create("Forwarders");
  auto* focus = object->AddComponent<OnApplicationFocusForwarder>();
  auto* pause = object->AddComponent<OnApplicationPauseForwarder>();
  std::vector<std::string> seen;
  auto focusSub = focus->onApplicationFocusChanged()->Subscribe(
      [&](const bool& v) { seen.push_back(std::string("focus ") + (v ? "true" : "false")); });
  auto pauseSub = pause->onApplicationPauseChanged()->Subscribe(
      [&](const bool& v) { seen.push_back(std::string("pause ") + (v ? "true" : "false")); });

  world().SetFocus(false);
  world().SetFocus(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"focus false", "focus true"}));
  seen.clear();
  // The way back mirrors the way out: focus is lost before the pause starts, and the pause ends
  // before focus returns.
  EnterBackground();
  ReturnToForeground();
  EXPECT_EQ(seen, (std::vector<std::string>{"focus false", "pause true", "pause false", "focus true"}));

  focusSub->Dispose();
  seen.clear();
  world().SetFocus(false);
  EXPECT_TRUE(seen.empty());
  // The handler writes to the local vector by reference, so the subscription must end before the
  // vector does.
  pauseSub->Dispose();
}

TEST_F(OnApplicationForwardersTest, QuitRunsEveryHandlerInSubscriptionOrder) {
  auto* quit = GameObject::Create("Quit")->AddComponent<OnApplicationQuitForwarder>();
  std::vector<int32_t> ran;
  Support::Delegate<void()> first = [&] { ran.push_back(1); };
  Support::Delegate<void()> second = [&] { ran.push_back(2); };
  quit->onApplicationQuit.Add(first);
  quit->onApplicationQuit.Add(second);
  quit->onApplicationQuit.Add(first);
  // The list is first, second, first at this point. Dropping the last entry leaves 1, 2, while
  // dropping the earliest would give 2, 1.
  quit->onApplicationQuit.Remove(first);  // the occurrence added last

  world().RequestQuit();
  Step();
  EXPECT_TRUE(world().hasQuit());
  EXPECT_EQ(ran, (std::vector<int32_t>{1, 2}));
}

}  // namespace
