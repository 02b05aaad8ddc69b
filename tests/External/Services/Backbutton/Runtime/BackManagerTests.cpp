/*
 * Checks the stack of back handlers and the exit dialog that uses it. A press of back runs the
 * newest handler on the stack; with an empty stack it opens the exit dialog, if the scene has one.
 * The open dialog registers its own handler and hides the dock, so the next press closes it and
 * undoes both. Handlers record their names in a shared list, which shows who ran and in what
 * order.
 */
#include "External/Services/Backbutton/Runtime/BackManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Backbutton/Runtime/BackWindow.hpp"
#include "tests/External/Services/Backbutton/Runtime/ShellTestSupport.hpp"

namespace ShellTesting {
namespace {

class BackTest : public ShellTest {
 protected:
  // The shipped exit dialog.
  BackWindow* ExitDialog() {
    // FromContent has already recorded a failure when it returns null, so callers only need to
    // stop before using the window.
    Engine::GameObject* copy = FromContent("BackPanel");
    return copy ? copy->GetComponent<BackWindow>() : nullptr;
  }
  std::shared_ptr<BackEntity> Handler(const std::string& name) {
    return std::make_shared<BackEntity>([this, name] { ran.push_back(name); });
  }
  std::vector<std::string> ran;
};

TEST_F(BackTest, BackWithAnEmptyStackOpensTheExitDialogAndBackAgainClosesIt) {
  BackWindow* window = ExitDialog();
  ASSERT_NE(window, nullptr);
  Step();
  EXPECT_FALSE(window->m_Panel->activeSelf());

  PressBack();
  EXPECT_TRUE(window->m_Panel->activeSelf());
  EXPECT_FALSE(DockVisible());
  // The dialog hides the dock by adding its own name to the dock's entry.
  EXPECT_TRUE(elements_->m_Permissions["Dock"].Contains("ExitDialog"));
  ASSERT_EQ(1u, backManager->m_Entities.size());
  EXPECT_EQ(window->m_BackEntity, backManager->m_Entities.front()) << "its handler is the only entry";

  PressBack();
  EXPECT_FALSE(window->m_Panel->activeSelf());
  EXPECT_TRUE(DockVisible());
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_EQ(nullptr, window->m_BackEntity);

  input().Key(Engine::KeyCode::Escape, true);
  StepFrames(3);
  EXPECT_TRUE(window->m_Panel->activeSelf()) << "a held key counts once";
  input().Key(Engine::KeyCode::Escape, false);
  Step();
}

TEST_F(BackTest, BackRunsOnlyTheNewestHandlerWhichStaysUntilItsOwnerRemovesIt) {
  auto a = backManager->Register(Handler("A"));
  auto b = backManager->Register(Handler("B"));
  PressBack();
  PressBack();
  EXPECT_EQ((std::vector<std::string>{"B", "B"}), ran);
  // Unregister returns null, which lets an owner drop the handler and clear its own pointer in one
  // statement.
  b = backManager->Unregister(b);
  EXPECT_EQ(nullptr, b);
  PressBack();
  EXPECT_EQ((std::vector<std::string>{"B", "B", "A"}), ran);

  // A is now on the stack twice, and one removal leaves one entry.
  backManager->Register(a);
  backManager->Unregister(a);
  ASSERT_EQ(1u, backManager->m_Entities.size()) << "one registration goes per Unregister";
  // A handler that was never registered and a null are both ignored, so the count stays at 1.
  backManager->Unregister(Handler("Stranger"));
  backManager->Unregister(nullptr);
  EXPECT_EQ(1u, backManager->m_Entities.size());

  // A still lies below this entry, so an unchanged count proves that the key is not passed down
  // the stack.
  backManager->Register(std::make_shared<BackEntity>(nullptr));
  PressBack();
  EXPECT_EQ(3u, ran.size()) << "a handler without an action swallows the key";
  backManager->UnregisterAll();
  EXPECT_TRUE(backManager->m_Entities.empty());
  PressBack();
  EXPECT_EQ(3u, ran.size()) << "no exit dialog here: nothing opens";
}

// The handler removes itself and adds another during the press. The new one has to wait for the
// second press. self is captured by reference because it is assigned only after Register returns.
TEST_F(BackTest, AHandlerMayChangeTheStackWhileItRuns) {
  std::shared_ptr<BackEntity> self;
  self = backManager->Register(std::make_shared<BackEntity>([&] {
    self = backManager->Unregister(self);
    backManager->Register(Handler("Next"));
  }));
  PressBack();
  EXPECT_TRUE(ran.empty()) << "one handler per press";
  PressBack();
  EXPECT_EQ((std::vector<std::string>{"Next"}), ran);
}

// Closing a closed dialog must not even create a dock entry, and opening twice must register one
// handler, so that a single close restores everything.
TEST_F(BackTest, ShowingTheDialogTwiceOrClosingItClosedChangesNothing) {
  BackWindow* window = ExitDialog();
  window->ShowDialog(false);
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_FALSE(elements_->m_Permissions.ContainsKey("Dock"));
  window->ShowDialog(true);
  window->ShowDialog(true);
  EXPECT_EQ(1u, backManager->m_Entities.size());
  window->ShowDialog(false);
  EXPECT_TRUE(DockVisible());
}

TEST_F(BackTest, TheCloseButtonClicksThenClosesAndTheConfirmButtonClicksThenQuits) {
  BackWindow* window = ExitDialog();
  Step();
  PressBack();
  ClickUi(window->m_CloseButton->gameObject());
  EXPECT_FALSE(window->m_Panel->activeSelf());
  EXPECT_TRUE(backManager->m_Entities.empty());
  // One click sound in total: closing through the button plays it, while the back press that
  // opened the dialog is silent.
  EXPECT_EQ(1, audioLog().count());
  EXPECT_EQ("Click", audioLog().last().clip);
  EXPECT_FALSE(world().hasQuit());

  PressBack();
  ClickUi(window->m_ConfirmButton->gameObject());
  EXPECT_TRUE(ClickedThisFrame()) << "the click sound plays in the frame that quits";
  EXPECT_TRUE(world().hasQuit());
}

TEST_F(BackTest, AnExitDialogWithoutAPanelLogsAndShowsNothing) {
  ExpectConsoleError("BackWindow: the exit dialog has no panel to show");
  Engine::Testing::SceneBuilder b;
  // Built by hand, so m_Panel is never set. The dialog must then neither register a handler nor
  // hide the dock, since nothing visible could be closed again.
  b.Object("BackPanel").Add<BackWindow>();
  b.Build();
  PressBack();
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_TRUE(DockVisible());
}

}  // namespace
}  // namespace ShellTesting
