/*
 * Taps a cash machine and checks its display, the notes it makes and its lock. A tap starts a
 * count-out that fills the text with stars and ends in either a note or "STOP", after which the
 * text is cleared. The machine keeps a list of the notes still lying about and drops the oldest
 * when the list grows too long, while a separate count of notes made decides when it locks.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/render/Text3D.hpp"
#include "game/ObjectBottom.hpp"
#include "game/props/ATM.hpp"
#include "game/props/MoneyMountOnly.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// A cash machine at (0, 3) with its text and its inactive note template.
class CashMachineTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    atm = MakeObject<ATM>("ATM", {0, 3, 0});
    atm->m_Sound = SoundType::ATM;
    text = GameObject::Create("Text", atm->transform())->AddComponent<Engine::Text3D>();
    text->set_fontSize(ATM::kFontSize);
    GameObject* money = GameObject::Create("Money", atm->transform());
    money->transform()->set_localPosition({0, -1.5f, -0.5f});
    money->AddComponent<ObjectBottom>();
    money->AddComponent<MoneyMountOnly>()->m_CanOrder = false;
    // The template stays inactive; the notes made from it are switched on and moved out of the
    // machine.
    money->SetActive(false);
    Step();
  }
  // Taps the machine and waits out the count-out; the text shown at its end.
  std::string Request() {
    TapWorld({0, 3, 0}, mainCamera());
    // The extra 0.1 s puts the reading just after the count-out's end. Waiting out the display
    // afterwards leaves the machine ready for the next request.
    StepSeconds(3 * ATM::kStarSeconds + atm->noteDelay + 0.1f);
    std::string shown = text->text();
    StepSeconds(ATM::kShowSeconds);
    return shown;
  }

  ATM* atm = nullptr;
  Engine::Text3D* text = nullptr;
};

TEST_F(CashMachineTest, SevenNotesComeAtOnceThenTheMachineLocksUntilItsDelayHasPassed) {
  std::vector<Engine::Handle<GameObject>> notes;
  for (int32_t i = 1; i <= 7; ++i) {
    EXPECT_EQ("****", Request()) << "note " << i;
    ASSERT_EQ(i, atm->moneyMade);
    // Handles, because a vanished note has to be recognised later without touching a destroyed
    // object.
    notes.emplace_back(atm->m_CreatedMoney.back().get());
  }
  EXPECT_EQ(ATM::kMaxLyingNotes, atm->m_CreatedMoney.size());
  EXPECT_FALSE(notes[0]) << "the seventh made the oldest vanish";
  EXPECT_TRUE(notes[1]);
  auto* note = notes[6]->GetComponent<MoneyMountOnly>();
  EXPECT_EQ(atm->gameObject(), note->atmRef.get());
  EXPECT_TRUE(notes[6]->activeSelf());
  EXPECT_EQ(nullptr, notes[6]->transform()->parent()) << "at the scene's top level";
  EXPECT_EQ(0, notes[6]->transform()->position().x);
  // The machine stands at y 3 and the template 1.5 below it, so the note appears at 1.5.
  EXPECT_EQ(1.5f, notes[6]->transform()->position().y);

  EXPECT_EQ("STOP", Request()) << "the eighth request";
  EXPECT_EQ(ATM::kFontSize, text->fontSize()) << "back after showing";
  EXPECT_TRUE(atm->blocked);
  StepSeconds(100);
  // The lock lasts longer than 100 s, and a refused request must not start it anew, or the request
  // 20 s later would be refused too.
  EXPECT_EQ("STOP", Request()) << "still locked";
  EXPECT_EQ(7, atm->moneyMade);
  StepSeconds(20);
  EXPECT_EQ("****", Request()) << "the lock has run out";
  EXPECT_EQ(8, atm->moneyMade);
  EXPECT_FALSE(atm->blocked);
  EXPECT_EQ("", text->text());
}

TEST_F(CashMachineTest, TheStopShowsSmallAndTapsDuringACountOutDoNothing) {
  // Puts the machine straight into a state where the next request is refused, without making notes
  // first.
  atm->moneyMade = 15;
  TapWorld({0, 3, 0}, mainCamera());
  StepSeconds(0.3f);
  // Falls into the running count-out. Had it been remembered, stars would show up again during the
  // waits below.
  TapWorld({0, 3, 0}, mainCamera());
  StepSeconds(3 * ATM::kStarSeconds + atm->noteDelay);
  EXPECT_EQ("STOP", text->text());
  EXPECT_EQ(ATM::kStopFontSize, text->fontSize());
  StepSeconds(ATM::kShowSeconds + 0.1f);
  EXPECT_FALSE(atm->isPlaying);
  StepSeconds(5);
  EXPECT_EQ("", text->text()) << "the second tap started no count-out";
}

TEST_F(CashMachineTest, ANoteGoneElsewhereOrStackedLeavesTheLyingNotes) {
  for (int32_t i = 0; i < 6; ++i) Request();
  Engine::Handle<GameObject> oldest = atm->m_CreatedMoney[0];
  Engine::Handle<GameObject> second = atm->m_CreatedMoney[1];
  Engine::Object::Destroy(atm->m_CreatedMoney[3].get());
  // The destroyed note and the removed one leave by different ways, but neither may count as
  // lying: 6 − 2 + 2 new ones is 6 again, so the oldest survives until one more is made.
  atm->RemoveMoney(atm->m_CreatedMoney[4].get());
  atm->moneyMade = 0;  // no lock within this test
  Step();
  Request();
  Request();
  EXPECT_EQ(6u, atm->m_CreatedMoney.size());
  EXPECT_TRUE(oldest) << "the gone and the taken notes made room";
  EXPECT_TRUE(second);
  Request();
  EXPECT_FALSE(oldest);

  GameObject* stacked = atm->m_CreatedMoney.back().get();
  // Stacking must reach back to the machine through the note's own reference, taking the list from
  // 6 to 5. Otherwise the machine could later destroy a note that is part of a stack.
  stacked->GetComponent<MoneyMountOnly>()->ApplyMountVisual(false);
  EXPECT_EQ(5u, atm->m_CreatedMoney.size()) << "a stacked note leaves its machine's list";
  EXPECT_NE(stacked, atm->m_CreatedMoney.back().get());
}

}  // namespace
}  // namespace GameTesting
