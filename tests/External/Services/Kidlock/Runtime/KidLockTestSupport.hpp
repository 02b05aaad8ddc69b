#pragma once
#include <string>

#include "External/Services/Kidlock/Runtime/KidLock.hpp"
#include "External/Services/Kidlock/Runtime/RegisterKidlock.hpp"
#include "engine/core/Transform.hpp"
#include "tests/External/Services/Backbutton/Runtime/ShellTestSupport.hpp"

namespace KidLockTesting {

// The shell's services with the shipped parental gate under the GUI parent; its sounds play the clips
// "Click", "Accept" and "Denied". An adult answers it on the keypad, as a person would.
class KidLockTest : public ShellTesting::ShellTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    ShellTest::RegisterComponents(registry);
    RegisterKidlockComponents(registry);
  }
  void SetUp() override {
    ShellTest::SetUp();
    AudioResource("KidLockAccept", Clip("Accept", 0.3f));
    AudioResource("KidLockDenied", Clip("Denied", 0.3f));
    Engine::GameObject* copy = FromContent("KidLock");
    gate = copy != nullptr ? copy->GetComponent<KidLock>() : nullptr;
    ASSERT_NE(nullptr, gate);
    Step();
  }

  Engine::GameObject* Child(const std::string& path) const {
    Engine::Transform* found = gate->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
  }
  std::string Label(const std::string& path) const {
    Engine::GameObject* label = Child(path);
    return label != nullptr ? label->GetComponent<Engine::Text>()->text() : "?";
  }
  // The answer of the question on screen.
  std::string Answer() const {
    const std::string question = Label("Panel/QuestionText");
    for (size_t i = 0; i < gate->m_Questions.size(); ++i)
      if (gate->m_Questions[i] == question) return gate->m_Answers[i];
    ADD_FAILURE() << "no answer for the question \"" << question << "\"";
    return "";
  }
  // Two digits that are not the answer on screen.
  std::string WrongAnswer() const { return Answer() == "11" ? "22" : "11"; }
  // Waits for the slide to end, then taps the digits on the keypad.
  void Type(const std::string& digits) {
    StepUntil([this] { return gate->stateRx()->value() == KidLock::States::Show; }, 400, "the gate's slide to end");
    for (char digit : digits) ClickUi(Child(std::string("Panel/") + digit));
  }
  bool Played(const std::string& clip) {
    for (const auto& entry : audioLog().values())
      if (entry.clip == clip && entry.event == Engine::AudioEvent::Play) return true;
    return false;
  }

  KidLock* gate = nullptr;
};

}  // namespace KidLockTesting
