/*
 * Exercises calls made by method name: messages to an object or along the hierarchy, persistent
 * calls of events, and delayed calls. Listener makes its methods reachable by name in
 * RegisterMessages, and each of them appends a line to the shared calls list, so one comparison
 * checks who was called, in what order and with which argument. The list outlives the world of a
 * single test, so the fixture empties it in SetUp.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/EngineEvent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/Recorder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

std::vector<std::string> calls;

class Listener : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Listener";
  static void RegisterMessages(MessageTable& table) {
    table.Add("Ping", &Listener::Ping);
    table.Add("Count", &Listener::Count);
    table.Add("Tick", &Listener::Tick);
  }
  void Ping() { calls.push_back(name() + ".Ping"); }
  void Count(int n) { calls.push_back(name() + ".Count(" + std::to_string(n) + ")"); }
  void Tick() { calls.push_back(name() + ".Tick@" + std::to_string(Time::frameCount())); }
};

class LoudListener : public Listener {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "LoudListener";
  static void RegisterMessages(MessageTable& table) {
    // The base entries go in first, so that adding Ping again replaces the inherited one: a
    // LoudListener answers with PING alone, while Count still comes from Listener.
    Listener::RegisterMessages(table);
    table.Add("Ping", &LoudListener::LoudPing);
  }
  void LoudPing() { calls.push_back(name() + ".PING"); }
};

class Messages : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    calls.clear();
  }
};

TEST_F(Messages, SendMessageReachesEveryBehaviourWithTheMethodEnabledOrNot) {
  GameObject* object = GameObject::Create("A");
  object->AddComponent<Listener>()->set_enabled(false);
  object->AddComponent<LoudListener>();
  object->SendMessage("Ping");
  object->SendMessage("Count", 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Ping", "A.PING", "A.Count(3)", "A.Count(3)"}));
}

TEST_F(Messages, BroadcastGoesDownAndUpwardsGoesUpActiveObjectsOnly) {
  GameObject* top = GameObject::Create("Top");
  GameObject* mid = GameObject::Create("Mid", top->transform());
  GameObject* low = GameObject::Create("Low", mid->transform());
  // Off hangs beside Mid and not above Low, so only the broadcast could reach it, and there its
  // inactive state keeps it out.
  GameObject* off = GameObject::Create("Off", top->transform());
  for (GameObject* g : {top, mid, low, off}) g->AddComponent<Listener>();
  off->SetActive(false);
  top->BroadcastMessage("Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"Top.Ping", "Mid.Ping", "Low.Ping"}));
  calls.clear();
  low->SendMessageUpwards("Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"Low.Ping", "Mid.Ping", "Top.Ping"}));
}

TEST_F(Messages, ARequiredMessageWithoutReceiverIsAnError) {
  ExpectConsoleError("SendMessage \"Nobody\" has no receiver");
  GameObject* object = GameObject::Create("Lonely");
  object->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
  object->SendMessage("Nobody");
}

TEST_F(Messages, EngineEventsRunPersistentCallsThenListenersByIdentity) {
  GameObject* target = GameObject::Create("Target");
  target->AddComponent<Listener>();
  GameObject* switched = GameObject::Create("Switched");
  EngineEvent<int> event;
  // A persistent call carries its own argument: Count gets 7 in both invocations, not the 1 and 2
  // that the listeners receive.
  event.persistentCalls().push_back({target->GetComponent<Listener>(), "Count", std::any(7)});
  event.persistentCalls().push_back({switched, "SetActive", std::any(false)});
  Testing::Recorder<int> recorder;
  EngineEvent<int>::Listener record = recorder.Listener();
  EngineEvent<int>::Listener once;
  // The lambda captures once by reference because it needs the finished delegate in order to
  // remove it. The removal happens during the first Invoke, and record, which stands after it,
  // must still get its 1.
  once = [&](int) { event.RemoveListener(once); };
  event.AddListener(once);
  event.AddListener(record);

  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Target.Count(7)", "Target.Count(7)"}));
  EXPECT_FALSE(switched->activeSelf());
  EXPECT_EQ(recorder.values(), (std::vector<int>{1, 2}));
  EXPECT_EQ(event.listenerCount(), 1) << "the listener removed itself";
  event.RemoveListener(EngineEvent<int>::Listener(recorder.Listener()));
  EXPECT_EQ(event.listenerCount(), 1) << "another delegate of the same callable is not the same listener";
  event.RemoveAllListeners();
  // RemoveAllListeners leaves the two persistent calls in place.
  EXPECT_EQ(event.GetPersistentEventCount(), 2);
}

TEST_F(Messages, EventListenersThatThrowAreContained) {
  ExpectConsoleError("listener failed");
  EngineEvent<> event;
  int after = 0;
  event.AddListener([] { throw std::runtime_error("listener failed"); });
  event.AddListener([&] { ++after; });
  event.Invoke();
  EXPECT_EQ(after, 1);
}

TEST_F(Messages, DelayedCallsRunOnScaledTimeWhileTheHostExists) {
  GameObject* object = GameObject::Create("Clock");
  auto* listener = object->AddComponent<Listener>();
  // At 0.02 s a frame, Ping falls due at 0.02, 0.06 and 0.10 s, in frames 1, 3 and 5, and Tick at
  // 0.05 s, also in frame 3. There Tick runs first, as its due time is the earlier one.
  listener->Invoke("Tick", 0.05f);
  listener->InvokeRepeating("Ping", 0.02f, 0.04f);
  EXPECT_TRUE(listener->IsInvoking("Tick"));
  object->SetActive(false);  // delayed calls run on inactive objects too
  StepFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"Clock.Ping", "Clock.Tick@3", "Clock.Ping", "Clock.Ping"}));
  EXPECT_FALSE(listener->IsInvoking("Tick"));
  listener->CancelInvoke("Ping");
  EXPECT_FALSE(listener->IsInvoking());
  listener->InvokeRepeating("Ping", 0.0f, 0.02f);
  // Destroy only marks the listener until the sweep at the end of the next frame. The Ping without
  // delay would fall due before that, so the empty list shows that a marked host gets no delayed
  // calls either.
  Object::Destroy(listener);
  calls.clear();
  StepFrames(2);
  EXPECT_TRUE(calls.empty()) << "cancelled when the host is destroyed";
}

TEST_F(Messages, UnknownMethodsAreErrors) {
  ExpectConsoleError("no method is registered as \"Missing\"");
  auto* listener = GameObject::Create("L")->AddComponent<Listener>();
  listener->Invoke("Missing", 1.0f);
  EXPECT_FALSE(listener->IsInvoking());
}

}  // namespace
}  // namespace Engine
