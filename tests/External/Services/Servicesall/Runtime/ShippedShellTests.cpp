#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/CrossPromoInterstitial.hpp"
#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Backbutton/Runtime/BackWindow.hpp"
#include "External/Services/Dialogs/Runtime/CleanDialog.hpp"
#include "External/Services/Dialogs/Runtime/ResetDialog.hpp"
#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/Grownups/Runtime/GrownUps.hpp"
#include "External/Services/Grownups/Runtime/GrownUpsIcon.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Kidlock/Runtime/KidLock.hpp"
#include "External/Services/Loader/Runtime/Loader.hpp"
#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiModule.hpp"

namespace {

// The boot scene and the service templates as the program ships them.
class ShippedShellTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterUiComponents(registry);
    RegisterServicesComponents(registry);
  }
  void SetUp() override {
    WorldTest::SetUp();
    std::string error;
    auto content = Engine::RunnerFolders::FindContent("", error);
    ASSERT_TRUE(content) << error;
    Engine::Content::current().SetFolder(*content);
    Engine::SceneManager::LoadScene("Boot");
    Step();
    Engine::Testing::SceneBuilder b;
    b.Object("EventSystem").Add<Engine::EventSystem>();
    b.Build();
    Step();
  }
  void TearDown() override {
    if (Services::Instance()) Engine::Object::DestroyImmediate(Services::Instance()->gameObject());
    WorldTest::TearDown();
  }

  // Types the answer of the question on the shipped gate's keypad, once its slide has ended.
  void AnswerTheGate() {
    KidLock& gate = *KidLock::Instance();
    StepUntil([&] { return gate.stateRx()->value() == KidLock::States::Show; }, 400, "the gate's slide");
    const std::string question = gate.transform()->Find("Panel/QuestionText")->GetComponent<Engine::Text>()->text();
    for (size_t i = 0; i < gate.m_Questions.size(); ++i)
      if (gate.m_Questions[i] == question)
        for (char digit : gate.m_Answers[i]) ClickUi(gate.transform()->Find(std::string("Panel/") + digit)->gameObject());
  }
};

TEST_F(ShippedShellTest, TheShellServicesStartFromTheirTemplatesWithTheirPartsWiredAndHidden) {
  ASSERT_TRUE(GuiElementsManager::Instance());
  ASSERT_TRUE(StateManager::Instance());
  ASSERT_TRUE(Fader::Instance());
  EXPECT_TRUE(Fader::Instance()->uiCamera().isSome());
  ASSERT_TRUE(BackManager::Instance());

  ASSERT_TRUE(BackWindow::Instance());
  BackWindow& window = *BackWindow::Instance();
  ASSERT_TRUE(window.m_Panel && window.m_CloseButton && window.m_ConfirmButton);
  EXPECT_FALSE(window.m_Panel->activeSelf());

  ASSERT_TRUE(Loader::Instance());
  Loader& loader = *Loader::Instance();
  ASSERT_TRUE(loader.m_Root);
  EXPECT_FALSE(loader.m_Root->activeSelf());
  loader.Open();
  Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Invoke();
  EXPECT_FALSE(loader.m_Root->activeSelf());

  ASSERT_TRUE(SplashScreen::Instance());
  SplashScreen& splash = *SplashScreen::Instance();
  ASSERT_TRUE(splash._groupFade && splash._landscapeOnlyError);
  EXPECT_FALSE(splash.IsOn());
  EXPECT_FALSE(splash._landscapeOnlyError->activeSelf());
  splash.StartSplash();
  EXPECT_TRUE(splash.IsOn());
  splash.FadeOutSplash();
  StepSeconds(1);
  EXPECT_FALSE(splash.IsOn());
}

TEST_F(ShippedShellTest, TheBackKeyOpensTheShippedExitDialogWhoseButtonsCloseItAndQuit) {
  BackWindow& window = *BackWindow::Instance();
  PressBack();
  EXPECT_TRUE(window.m_Panel->activeSelf());
  EXPECT_FALSE(GuiElementsManager::Instance()->GetVisualState("Dock"));
  ClickUi(window.m_CloseButton->gameObject());
  EXPECT_FALSE(window.m_Panel->activeSelf());
  EXPECT_TRUE(BackManager::Instance()->m_Entities.empty());
  EXPECT_FALSE(world().hasQuit());
  PressBack();
  ClickUi(window.m_ConfirmButton->gameObject());
  EXPECT_TRUE(world().hasQuit());
}

TEST_F(ShippedShellTest, TheResetDialogShowsTheShippedDefaultDialogBesideItself) {
  std::vector<std::string> ran;
  ResetDialog::Instance()->ShowDialog([&] { ran.push_back("accept"); }, [&] { ran.push_back("cancel"); });
  ASSERT_TRUE(CleanDialog::Instance());
  CleanDialog& dialog = *CleanDialog::Instance();
  EXPECT_EQ(ResetDialog::Instance()->transform()->parent(), dialog.transform()->parent());
  EXPECT_TRUE(dialog.m_ParentPanel->activeSelf());
  Step();
  Engine::GameObject* cancel = nullptr;
  for (auto* t : dialog.m_ConfirmPanel->GetComponentsInChildren<Engine::Transform>())
    if (t->name() == "Cancel") cancel = t->gameObject();
  ClickUi(cancel);
  EXPECT_EQ(std::vector<std::string>{"cancel"}, ran);
  EXPECT_TRUE(GuiElementsManager::Instance()->GetVisualState("Dock"));
}

TEST_F(ShippedShellTest, TheShippedNoInternetPopupShowsOverItsBackdropUntilATapOnIt) {
  using Quillon::Services::Popups::PopupManager;
  ASSERT_TRUE(PopupManager::Instance());
  PopupManager& popups = *PopupManager::Instance();
  ASSERT_TRUE(popups._noInternetError && popups._noAdAvailableError && popups.background());
  EXPECT_FALSE(popups._noInternetError->activeSelf());
  Engine::Task<void> shown = popups.ShowPopup(PopupManager::PopupType::NoInternet);
  EXPECT_TRUE(popups._noInternetError->activeSelf());
  Tap({640, 360});  // on the message, in the middle of the screen
  EXPECT_TRUE(shown.IsCompleted()) << "the message lets taps through to the backdrop";
  EXPECT_FALSE(popups._noInternetError->activeSelf());
  EXPECT_FALSE(popups.background()->gameObject()->activeSelf());
}

TEST_F(ShippedShellTest, TheShippedIconOpensTheGrownUpsAreaThroughTheShippedGate) {
  ASSERT_TRUE(GrownUpsIcon::Instance() && GrownUps::Instance() && KidLock::Instance());
  GrownUpsIcon& icon = *GrownUpsIcon::Instance();
  GrownUps& area = *GrownUps::Instance();
  ASSERT_EQ(1u, icon._dock.size());
  StepUntil([&] { return icon._dock.front()->m_PhysicsImage->raycastTarget(); }, 400, "the icon to show");
  ClickUi(icon._dock.front()->gameObject());
  EXPECT_TRUE(KidLock::Instance()->isVisibleRx()->value());
  EXPECT_FALSE(area.dialogEnabled().value());
  AnswerTheGate();
  EXPECT_TRUE(area.dialogEnabled().value());
  EXPECT_EQ(1, area.m_SlideContent->childCount());
  StepUntil([&] { return area.m_Panel->localPosition() == Engine::Vector3(0, 0, 0); }, 400, "the area's slide");
  PressBack();
  StepUntil([&] { return !area.dialogEnabled().value(); }, 400, "the area to close");
  EXPECT_TRUE(BackManager::Instance()->m_Entities.empty());
  EXPECT_TRUE(GuiElementsManager::Instance()->GetVisualState("Dock"));
}

}  // namespace
