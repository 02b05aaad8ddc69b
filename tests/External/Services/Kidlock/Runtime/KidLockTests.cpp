/*
 * Checks the parental gate, which asks a question and grants access only for the right two digits.
 * InitLock picks a question, slides the panel in, hides the dock and registers a back handler; the
 * keypad or a cancel then ends it and undoes all of that. Callers set the granted and denied
 * actions before InitLock, and each outcome that closes the gate drops them. The second fixture
 * swaps the question data before the gate starts, to show that bad data denies access instead of
 * opening the gate.
 */
#include "External/Services/Kidlock/Runtime/KidLock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/External/Services/Kidlock/Runtime/KidLockTestSupport.hpp"

namespace KidLockTesting {
namespace {

using States = KidLock::States;

TEST_F(KidLockTest, TheShippedGateStartsHiddenAboveTheTopEdgeAndOnTopOfTheGui) {
  ASSERT_TRUE(gate->m_Panel);
  EXPECT_EQ("Panel", gate->m_Panel->name());
  EXPECT_FALSE(gate->m_Panel->activeSelf());
  const float panelHeight = dynamic_cast<Engine::RectTransform*>(gate->m_Panel->transform())->sizeDelta().y;
  // Open, the panel rests at y 0 in the middle, and 360 is the distance from there to the top
  // edge. A panel 300 high would thus wait at 660, clear of the screen.
  EXPECT_EQ(Engine::Vector3(0, 360 + panelHeight, 0), gate->m_Panel->transform()->localPosition());
  // The last sibling is drawn over the others, so the gate covers the rest of the GUI.
  EXPECT_EQ(guiParent->transform()->childCount() - 1, gate->transform()->GetSiblingIndex());
  EXPECT_EQ(States::Hidden, gate->stateRx()->value());
  EXPECT_FALSE(gate->isVisibleRx()->value());
  EXPECT_EQ(10u, gate->m_Questions.size());
  EXPECT_EQ(KidLock::Instance().get(), gate);
}

// Follows one success from opening to closing. What the opening claims, the key "Dock" under the
// owner "KidLock" and one back handler, must be given back at the end.
TEST_F(KidLockTest, TheRightTwoDigitsRunTheGrantedActionOnceAndHideTheGate) {
  int granted = 0, denied = 0;
  gate->SetAccessGrantedDelegate([&] { ++granted; });
  gate->SetAccessDeniedDelegate([&] { ++denied; });
  gate->InitLock();
  EXPECT_EQ(States::Showing, gate->stateRx()->value());
  EXPECT_TRUE(gate->isVisibleRx()->value());
  EXPECT_TRUE(gate->m_Panel->activeSelf());
  EXPECT_FALSE(DockVisible());
  EXPECT_TRUE(elements_->m_Permissions["Dock"].Contains("KidLock"));
  EXPECT_EQ(1u, backManager->m_Entities.size());
  EXPECT_EQ("", Label("Panel/AnswerText"));

  const std::string answer = Answer();
  Type(answer.substr(0, 1));
  EXPECT_EQ(answer.substr(0, 1), Label("Panel/AnswerText"));
  EXPECT_EQ(0, granted) << "one digit is not an answer yet";
  // The second digit completes the answer and is judged in the same call, so the results can be
  // read without another step.
  Type(answer.substr(1));
  EXPECT_EQ(1, granted);
  EXPECT_EQ(0, denied);
  EXPECT_EQ(States::Hidden, gate->stateRx()->value());
  EXPECT_FALSE(gate->isVisibleRx()->value());
  EXPECT_FALSE(gate->m_Panel->activeSelf());
  EXPECT_TRUE(DockVisible());
  EXPECT_TRUE(backManager->m_Entities.empty());
  Step();
  EXPECT_TRUE(Played("Accept"));
  EXPECT_TRUE(Played("Click"));

  // Opens again without setting an action. If the old one had been kept, the count would rise to
  // 2.
  gate->InitLock();
  Type(Answer());
  EXPECT_EQ(1, granted) << "a success forgets the granted action";
}

// A wrong answer is not a cancel: the gate stays open with the same question and keeps the granted
// action, so the retry at the end still runs it.
TEST_F(KidLockTest, TwoWrongDigitsClearTheAnswerPlayTheDenialAndKeepTheQuestion) {
  auto clip = std::make_shared<Engine::AnimationClip>();
  // The shake needs a clip with some length, or there would be nothing left to see playing when
  // the check looks.
  clip->set_length(0.5f);
  Engine::Resources::provider().AddAsset("Clips/Shake", clip);
  auto* shake = gate->m_Panel->AddComponent<Engine::Animation>();
  shake->set_clip(clip.get());
  gate->m_DeniedAnimation = shake;
  int granted = 0;
  gate->SetAccessGrantedDelegate([&] { ++granted; });
  gate->InitLock();
  const std::string question = Label("Panel/QuestionText");
  Type(WrongAnswer());
  EXPECT_EQ(0, granted);
  EXPECT_EQ("", Label("Panel/AnswerText"));
  EXPECT_EQ(question, Label("Panel/QuestionText"));
  EXPECT_EQ(States::Show, gate->stateRx()->value());
  EXPECT_TRUE(shake->isPlaying());
  Step();
  EXPECT_TRUE(Played("Denied"));
  EXPECT_FALSE(Played("Accept"));

  Type(Answer());
  EXPECT_EQ(1, granted) << "the adult simply tries again";
}

// The actions are set again in each pass because a cancel drops them. Three cancels therefore give
// exactly three denials, and the last opening, which sets none, changes neither count.
TEST_F(KidLockTest, EveryCancelClosesWithoutTheGrantedActionAndLeavesNothingStale) {
  int granted = 0, denied = 0;
  for (const std::string cancel : {"back key", "Panel/BackgroundBack", "Panel/Back"}) {
    gate->SetAccessGrantedDelegate([&] { ++granted; });
    gate->SetAccessDeniedDelegate([&] { ++denied; });
    gate->InitLock();
    StepUntil([this] { return gate->stateRx()->value() == States::Show; }, 400, "the slide");
    if (cancel == "back key")
      PressBack();
    else if (cancel == "Panel/Back")
      ClickUi(Child(cancel));
    else
      Tap({40, 40});  // the dimmed area around the panel
    EXPECT_EQ(States::Hidden, gate->stateRx()->value()) << cancel;
    EXPECT_FALSE(gate->m_Panel->activeSelf()) << cancel;
    EXPECT_TRUE(backManager->m_Entities.empty()) << cancel;
    EXPECT_TRUE(DockVisible()) << cancel;
  }
  EXPECT_EQ(0, granted);
  EXPECT_EQ(3, denied);

  gate->InitLock();
  Type(Answer());
  EXPECT_EQ(0, granted) << "the next InitLock has no stale action";
  EXPECT_EQ(3, denied);
}

// Opening a gate that is already opening only draws a new question and clears the typed digits. A
// second back handler or a restarted slide would leave something behind after one close.
TEST_F(KidLockTest, ASecondInitLockInTheSlideChangesTheQuestionButNotTheSlideOrTheBackHandler) {
  gate->InitLock();
  const std::string first = Label("Panel/QuestionText");
  Step();
  ClickUi(Child("Panel/1"));
  gate->InitLock();
  // A draw may give the same question again, so it is repeated up to 20 times until the text
  // differs.
  for (int i = 0; i < 20 && Label("Panel/QuestionText") == first; ++i) gate->InitLock();
  EXPECT_NE(first, Label("Panel/QuestionText"));
  EXPECT_EQ("", Label("Panel/AnswerText"));
  EXPECT_EQ(1u, backManager->m_Entities.size());
  EXPECT_FALSE(DockVisible());
  StepUntil([this] { return gate->stateRx()->value() == States::Show; }, 400, "the slide");
  EXPECT_EQ(Engine::Vector3(0, 0, 0), gate->m_Panel->transform()->localPosition());
  gate->InitLock();
  EXPECT_EQ(States::Show, gate->stateRx()->value()) << "an open gate stays open";
  EXPECT_EQ(1u, backManager->m_Entities.size());
}

// The answer is read while the gate is open. The action is set after the cancel, since the cancel
// would drop it and the test would then pass for the wrong reason. The buttons are invoked
// directly because the hidden panel takes no taps.
TEST_F(KidLockTest, NothingButTheOpenKeypadPassesTheGate) {
  int granted = 0;
  gate->InitLock();
  const std::string answer = Answer();
  PressBack();
  gate->SetAccessGrantedDelegate([&] { ++granted; });
  for (char digit : answer) Child(std::string("Panel/") + digit)->GetComponent<Engine::Button>()->onClick().Invoke();
  EXPECT_EQ(0, granted) << "the keypad of a hidden gate counts nothing";
  EXPECT_EQ(States::Hidden, gate->stateRx()->value());
}

// Starts from the shell tests and not from KidLockTest, whose SetUp already starts a gate with the
// shipped questions. Here the data has to be replaced before the first step, when the gate checks
// it.
class KidLockDataTest : public ShellTesting::ShellTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    ShellTest::RegisterComponents(registry);
    RegisterKidlockComponents(registry);
  }
  // The shipped gate with other question data, set before it starts.
  KidLock* Gate(std::vector<std::string> questions, std::vector<std::string> answers) {
    auto* gate = FromContent("KidLock")->GetComponent<KidLock>();
    gate->m_Questions = std::move(questions);
    gate->m_Answers = std::move(answers);
    Step();
    return gate;
  }
  std::string Question(KidLock& gate) {
    return gate.transform()->Find("Panel/QuestionText")->GetComponent<Engine::Text>()->text();
  }
};

// Only "A" with "12" can be typed. "10" needs a zero, "1x" has a letter, "123" is too long, and
// the fifth question has no fourth-index answer. Indexes in the messages count from 0, so "B" is
// question 1.
TEST_F(KidLockDataTest, PairsTheKeypadCannotAnswerAreLoggedAtStartAndNeverAsked) {
  for (const char* error : {"KidLock: the answer \"10\" of question 1 is not two digits 1 to 9; it is never asked",
                            "the answer \"1x\" of question 2 is not two digits 1 to 9",
                            "the answer \"123\" of question 3 is not two digits 1 to 9",
                            "KidLock: question 4 has no answer; it is never asked"})
    ExpectConsoleError(error);
  KidLock* gate = Gate({"A", "B", "C", "D", "E"}, {"12", "10", "1x", "123"});
  // The question is drawn anew at each opening, so 20 rounds give an unusable pair many chances to
  // turn up. OnBack closes the gate in between.
  for (int i = 0; i < 20; ++i) {
    gate->InitLock();
    EXPECT_EQ("A", Question(*gate));
    gate->OnBack();
  }
  ExpectConsoleError("KidLock: answer 1 has no question; it is never used");
  Gate({"A"}, {"12", "34"});
}

// With nothing to ask, InitLock runs the denied action at once and leaves the panel, the dock and
// the back handlers untouched. The second call finds no action left, so the count stays at 1.
TEST_F(KidLockDataTest, WithNoUsableQuestionTheGateDeniesAccessAndStaysHidden) {
  ExpectConsoleError("the answer \"0\" of question 0 is not two digits 1 to 9");
  ExpectConsoleError("KidLock: no usable question, access denied.");
  KidLock* gate = Gate({"A"}, {"0"});
  int granted = 0, denied = 0;
  gate->SetAccessGrantedDelegate([&] { ++granted; });
  gate->SetAccessDeniedDelegate([&] { ++denied; });
  gate->InitLock();
  EXPECT_EQ(States::Hidden, gate->stateRx()->value());
  EXPECT_FALSE(gate->m_Panel->activeSelf());
  EXPECT_TRUE(DockVisible());
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_EQ(0, granted);
  EXPECT_EQ(1, denied);
  gate->InitLock();
  EXPECT_EQ(1, denied) << "the denial dropped the pending actions";
}

// The question is usable, so the missing panel is the only reason for the denial. No back handler
// may remain, as there is no open gate for it to close.
TEST_F(KidLockDataTest, AGateWithoutItsPanelDeniesAccessWhenOpened) {
  Engine::Testing::SceneBuilder b(guiParent->transform());
  b.Object("KidLock").Add<KidLock>([](KidLock& g) {
    g.m_Questions = {"A"};
    g.m_Answers = {"12"};
  });
  KidLock* gate = b.Build().front()->GetComponent<KidLock>();
  Step();
  ExpectConsoleError("KidLock: the gate has no panel, access denied.");
  gate->InitLock();
  EXPECT_EQ(States::Hidden, gate->stateRx()->value());
  EXPECT_TRUE(backManager->m_Entities.empty());
}

}  // namespace
}  // namespace KidLockTesting
