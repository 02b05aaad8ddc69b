/*
 * Checks the confirmation dialog that a reset dialog opens, along with its hold on the docks and
 * on the back key. Show requests the shipped dialog with two actions that write to a shared list,
 * and a test then ends it by a click or by the back key. A shown dialog hides the docks and
 * registers a back handler; closing it gives both back and destroys the copy. The later tests
 * cover stacked dialogs, a template of the app's own and missing or unusable templates.
 */
#include "External/Services/Dialogs/Runtime/ResetDialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Dialogs/Runtime/CleanDialog.hpp"
#include "External/Services/Dialogs/Runtime/RegisterDialogs.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "tests/External/Services/Backbutton/Runtime/ShellTestSupport.hpp"

namespace ShellTesting {
namespace {

class ResetDialogTest : public ShellTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    ShellTest::RegisterComponents(registry);
    RegisterDialogsComponents(registry);
  }
  void SetUp() override {
    ShellTest::SetUp();
    // Builds the reset dialog under the GUI parent, where the copies it makes will then sit as its
    // siblings.
    Engine::Testing::SceneBuilder b(guiParent->transform());
    b.Object("ResetDialog").Add<ResetDialog>();
    resetDialog = b.Build().front()->GetComponent<ResetDialog>();
  }
  // The shipped dialog, shown with actions that write down their names.
  CleanDialog* Show() {
    UseShippedContent();
    resetDialog->ShowDialog([this] { ran.push_back("accept"); }, [this] { ran.push_back("cancel"); });
    Step();
    // Returns null when no copy was made. The list of actions is not cleared here, so it adds up
    // over several calls within one test.
    return resetDialog->m_Object ? resetDialog->m_Object->GetComponent<CleanDialog>() : nullptr;
  }
  static Engine::GameObject* Button(CleanDialog& dialog, const std::string& name) {
    // Searches the confirm panel's subtree for the first object of that name and returns null if
    // there is none.
    for (auto* transform : dialog.m_ConfirmPanel->GetComponentsInChildren<Engine::Transform>())
      if (transform->name() == name) return transform->gameObject();
    return nullptr;
  }

  ResetDialog* resetDialog = nullptr;
  std::vector<std::string> ran;
};

TEST_F(ResetDialogTest, TheDefaultDialogHidesTheDocksTakesTheBackKeyAndIsGoneOnceAccepted) {
  CleanDialog* dialog = Show();
  ASSERT_NE(nullptr, dialog);
  EXPECT_EQ("CleanDialogDefault(Clone)", dialog->gameObject()->name());
  EXPECT_EQ(guiParent->transform(), dialog->transform()->parent()) << "beside the reset dialog";
  EXPECT_EQ(CleanDialog::Instance().get(), dialog);
  EXPECT_TRUE(dialog->m_ParentPanel->activeSelf());
  EXPECT_TRUE(dialog->m_ConfirmPanel->activeSelf());
  EXPECT_FALSE(DockVisible());
  // The docks stay hidden while a holder is listed under "Dock"; the dialog enters itself there by
  // name.
  EXPECT_TRUE(elements_->m_Permissions["Dock"].Contains("CleanDialog"));
  ASSERT_EQ(1u, backManager->m_Entities.size());
  EXPECT_EQ(dialog->m_Back, backManager->m_Entities.front());

  // The raw dialog pointer dangles once the copy is destroyed. The handle turns false instead, so
  // it can still be asked afterwards.
  Engine::Handle<Engine::GameObject> copy = dialog->gameObject();
  ClickUi(Button(*dialog, "Accept"));
  EXPECT_EQ(std::vector<std::string>{"accept"}, ran);
  EXPECT_TRUE(DockVisible());
  EXPECT_TRUE(backManager->m_Entities.empty());
  // The action, the docks and the handler are checked straight after the click, the destruction of
  // the copy only after a further frame.
  Step();
  EXPECT_FALSE(copy) << "a hidden copy is destroyed";
  EXPECT_FALSE(resetDialog->m_Object);
}

TEST_F(ResetDialogTest, BackClosesTheDialogWithoutItsCancelActionAndCancelRunsOnlyCancel) {
  CleanDialog* dialog = Show();
  Engine::Handle<Engine::GameObject> copy = dialog->gameObject();
  PressBack();
  EXPECT_TRUE(ran.empty()) << "neither action runs on back";
  EXPECT_FALSE(copy);
  EXPECT_TRUE(DockVisible());

  // The first copy is gone, so the pointer must be taken anew. The list is still empty at this
  // point, which makes the single "cancel" below prove that accept did not run.
  dialog = Show();
  ClickUi(Button(*dialog, "Cancel"));
  EXPECT_EQ(std::vector<std::string>{"cancel"}, ran);
  EXPECT_TRUE(backManager->m_Entities.empty());
}

TEST_F(ResetDialogTest, TwoRequestsMakeTwoDialogsAndEachRemovesOnlyItsOwnHandler) {
  CleanDialog* first = Show();
  CleanDialog* second = Show();
  ASSERT_NE(first, second);
  // Handles are taken while both dialogs live, because the raw pointers cannot tell later which
  // one was destroyed.
  Engine::Handle<CleanDialog> older = first, newer = second;
  EXPECT_EQ(2u, backManager->m_Entities.size());
  EXPECT_EQ(CleanDialog::Instance().get(), second);

  // The back key goes to the newest handler first, so the second dialog closes and the first stays
  // shown with its own handler. The next press then reaches that one.
  PressBack();
  EXPECT_FALSE(newer);
  ASSERT_TRUE(older);
  ASSERT_EQ(1u, backManager->m_Entities.size());
  EXPECT_EQ(older->m_Back, backManager->m_Entities.front());
  EXPECT_TRUE(older->m_ConfirmPanel->activeSelf());
  PressBack();
  EXPECT_FALSE(older);
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_TRUE(ran.empty());
}

TEST_F(ResetDialogTest, AnAppDialogWinsOverTheDefaultAndEmptyActionsAreSkipped) {
  Engine::Testing::SceneBuilder b(Engine::AssetStore::current().templateParent());
  // This template carries the bare component with no panels assigned, so showing and closing must
  // also work without them.
  auto& own = b.Object("CleanDialog").Add<CleanDialog>();
  b.Build();
  Engine::AssetStore::current().AddTemplate("CleanDialog", own.gameObject());
  resetDialog->ShowDialog({}, {});
  ASSERT_TRUE(resetDialog->m_Object);
  EXPECT_EQ("CleanDialog(Clone)", resetDialog->m_Object->name());
  auto* dialog = resetDialog->m_Object->GetComponent<CleanDialog>();
  // ShowDialog has already shown it. Enabling it again must not register a second handler, which
  // would outlive the dialog's single removal.
  dialog->Enable(true);
  EXPECT_EQ(1u, backManager->m_Entities.size()) << "showing a shown dialog keeps one handler";
  dialog->OnAccept();
  // Cancelling comes after accept has already closed the dialog, so this call must find nothing
  // left to release and change nothing.
  dialog->OnCancel();
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_TRUE(DockVisible());
}

TEST_F(ResetDialogTest, WithoutATemplateOrWithOneLackingTheDialogNothingShows) {
  // Expected errors are announced before the call that logs them.
  ExpectConsoleError("neither \"CleanDialog\" nor \"CleanDialogDefault\" is in the resources");
  resetDialog->ShowDialog([this] { ran.push_back("accept"); }, {});
  EXPECT_FALSE(resetDialog->m_Object);

  ExpectConsoleError("the template \"CleanDialog\" lacks a CleanDialog on its root");
  Engine::Testing::SceneBuilder b(Engine::AssetStore::current().templateParent());
  auto& bare = b.Object("Bare");
  b.Build();
  Engine::AssetStore::current().AddTemplate("CleanDialog", bare.gameObject());
  resetDialog->ShowDialog({}, {});
  EXPECT_FALSE(resetDialog->m_Object);
  Step();
  // The template is copied before the missing component is noticed, so a copy has to be cleaned
  // up. The one child left is the reset dialog itself.
  EXPECT_EQ(1, guiParent->transform()->childCount()) << "the stray copy is destroyed";
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_TRUE(DockVisible());
}

}  // namespace
}  // namespace ShellTesting
