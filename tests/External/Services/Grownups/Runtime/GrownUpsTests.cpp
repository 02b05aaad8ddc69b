/*
 * Walks the way into the grown-ups area with the shipped content: a tap on the icon records an
 * event and shows the parental gate, and the right answer slides the panel in from the right.
 * Opening hides the docks and registers a back handler. Closing returns the docks at once, but the
 * panel, the open flag and the handler last until the slide has ended. The helpers wait for a
 * condition, such as the panel reaching its place, before a test goes on.
 */
#include "External/Services/Grownups/Runtime/GrownUps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Grownups/Runtime/GrownUpsIcon.hpp"
#include "External/Services/Grownups/Runtime/RegisterGrownups.hpp"
#include "External/Services/Grownups/Runtime/SocialButton.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "support/Delegate.hpp"
#include "tests/External/Services/Kidlock/Runtime/KidLockTestSupport.hpp"

namespace GrownUpsTesting {
namespace {

// The shipped area, icon and gate with the shell's services and a started analytics sink.
class GrownUpsTest : public KidLockTesting::KidLockTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    KidLockTest::RegisterComponents(registry);
    // Adds the area's own types to those of the gate, since FromContent builds both from content
    // data.
    RegisterGrownupsComponents(registry);
  }
  void SetUp() override {
    KidLockTest::SetUp();
    Engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    Log::infoEvent().Add(Support::Delegate<void(const std::string&)>([this](const std::string& line) {
      // Lines of other services are left out, so tests can compare the whole list exactly.
      if (line.starts_with("GrownUps")) infoLines.push_back(line);
    }));
    area = FromContent("GrownUps")->GetComponent<GrownUps>();
    // The area needs the gate that the base set-up has made, so it is initialised after that and
    // before a tap can ask for it.
    area->Init(KidLockRef(gate));
    icon = FromContent("GrownUpsIcon")->GetComponent<GrownUpsIcon>();
    // The first test reads the content and the positions without stepping, so the start-up has to
    // be finished here.
    StepFrames(2);
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    // The cast is needed because ports() is not const. The names come out in the order in which
    // the events were recorded.
    for (const auto& event : const_cast<GrownUpsTest*>(this)->ports().analytics->events()) names.push_back(event.name);
    return names;
  }
  bool PanelOpen() const { return area->m_Panel->gameObject()->activeSelf(); }
  Engine::GameObject* IconButton() const { return icon->_dock.front()->gameObject(); }
  void TapIcon() {
    // The icon takes taps only once its image is a raycast target, which happens when it has come
    // into view. An earlier click would miss it.
    StepUntil([this] { return icon->_dock.front()->m_PhysicsImage->raycastTarget(); }, 400, "the icon to show");
    ClickUi(IconButton());
  }
  void SlideEnds(Engine::Vector3 target) {
    // Compares exactly, so a slide must land on its target and not merely near it.
    StepUntil([&] { return area->m_Panel->localPosition() == target; }, 400, "the panel's slide to end");
  }
  // Taps the icon, answers the gate and waits for the panel to arrive.
  void OpenThroughTheGate() {
    TapIcon();
    Type(Answer());
    SlideEnds(Engine::Vector3(0, 0, 0));
  }
  Engine::GameObject* InContent(const std::string& path) const {
    // The first child of the slide content is the copy of the content template, and the path is
    // relative to it. A path that is not found gives null.
    Engine::Transform* found = area->m_SlideContent->GetChild(0)->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
  }

  GrownUps* area = nullptr;
  GrownUpsIcon* icon = nullptr;
  std::vector<std::string> infoLines;
};

TEST_F(GrownUpsTest, TheAreaStartsClosedOffTheRightEdgeWithItsContentAndTheIconMovesAside) {
  ASSERT_EQ(1, area->m_SlideContent->childCount());
  EXPECT_EQ("GrownUpsContent(Clone)", area->m_SlideContent->GetChild(0)->name());
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(area->dialogEnabled().value());
  // Closed means one screen width to the right: on a screen 1280 wide, x = 1280 is just past the
  // edge.
  EXPECT_EQ(Engine::Vector3(1280, 0, 0), area->m_Panel->localPosition());
  EXPECT_EQ(GrownUps::Instance().get(), area);
  ASSERT_EQ(1u, icon->_dock.size());
  EXPECT_EQ(145, icon->_dock.front()->currentVisiblePosition().x);
  // Both resting places share the same x, so the icon moves vertically between hidden and visible.
  EXPECT_EQ(145, icon->_dock.front()->currentHiddenPosition().x);
  EXPECT_EQ(icon->_dock.front()->m_Visible.y, icon->_dock.front()->currentVisiblePosition().y);
  StepUntil([this] { return icon->_dock.front()->m_PhysicsImage->raycastTarget(); }, 400, "the icon to show");
  EXPECT_EQ(145, icon->_dock.front()->m_Transform->localPosition().x);
}

TEST_F(GrownUpsTest, EveryIconTapCountsButTheAreaOpensOnlyAfterTheRightAnswer) {
  TapIcon();
  Step();
  EXPECT_TRUE(Played("Click"));
  EXPECT_TRUE(gate->isVisibleRx()->value());
  PressBack();
  EXPECT_FALSE(gate->isVisibleRx()->value());
  // Waits half a second's worth of frames or so, long enough to notice an opening that comes late.
  StepFrames(30);
  EXPECT_FALSE(PanelOpen()) << "a cancelled gate opens nothing";
  EXPECT_EQ(std::vector<std::string>{"C_GrownUpsClick"}, Events());

  TapIcon();
  Type(WrongAnswer());
  EXPECT_FALSE(PanelOpen());
  // The gate stays up after a wrong answer, so the right one is typed without a new tap. That is
  // why the list holds two clicks for two taps and a single solved event.
  Type(Answer());
  EXPECT_EQ((std::vector<std::string>{"C_GrownUpsClick", "C_GrownUpsClick", "C_GrownUpsClickKidLockSolved"}), Events());
  EXPECT_EQ(std::vector<std::string>{"GrownUps Open"}, infoLines);
  EXPECT_TRUE(PanelOpen());
  EXPECT_TRUE(area->dialogEnabled().value());
  EXPECT_FALSE(DockVisible());
  EXPECT_TRUE(elements_->m_Permissions["Dock"].Contains("GrownUpsDialog"));
  // The gate has given up its hold on the docks and the area has taken its own, so they stay
  // hidden for the area's sake alone.
  EXPECT_FALSE(elements_->m_Permissions["Dock"].Contains("KidLock"));
  ASSERT_EQ(1u, backManager->m_Entities.size()) << "the area's handler, the gate's gone";
  SlideEnds(Engine::Vector3(0, 0, 0));
}

TEST_F(GrownUpsTest, BackClosesTheAreaWhichSlidesOutAndLetsGoOfTheDocksAndTheBackKey) {
  OpenThroughTheGate();
  // Drops the "GrownUps Open" line written by the helper, so the comparison below sees just the
  // close.
  infoLines.clear();
  PressBack();
  EXPECT_EQ(std::vector<std::string>{"GrownUps Close"}, infoLines);
  EXPECT_TRUE(DockVisible()) << "the docks come back as the close starts";
  EXPECT_TRUE(PanelOpen()) << "the panel stays until the slide ends";
  // The handler outlasts the start of the close and goes when the slide ends, together with the
  // panel.
  EXPECT_EQ(1u, backManager->m_Entities.size());
  SlideEnds(Engine::Vector3(1280, 0, 0));
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(area->dialogEnabled().value());
  EXPECT_TRUE(backManager->m_Entities.empty());
  TapIcon();
  EXPECT_TRUE(gate->isVisibleRx()->value()) << "the icon asks the gate again";
}

TEST_F(GrownUpsTest, ThePanelsBackButtonClosesAndAClosingDuringTheOpeningTurnsThePanelAround) {
  OpenThroughTheGate();
  ClickUi(area->m_Panel->Find("Back")->gameObject());
  SlideEnds(Engine::Vector3(1280, 0, 0));
  EXPECT_FALSE(PanelOpen());

  // Opens the area directly, without the gate, since just the slide matters here.
  area->ShowDialog(true);
  StepFrames(40);
  // Somewhere on the way, not exactly the middle; the two checks make sure the slide is neither
  // barely begun nor finished.
  const float halfway = area->m_Panel->localPosition().x;
  EXPECT_LT(halfway, 1000);
  EXPECT_GT(halfway, 0);
  area->ShowDialog(false);
  // A close in mid-slide starts from where the panel is. A jump to the open position first would
  // give a smaller x than the one noted.
  StepFrames(40);
  EXPECT_GT(area->m_Panel->localPosition().x, halfway) << "it turns around";
  SlideEnds(Engine::Vector3(1280, 0, 0));
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_TRUE(DockVisible());
}

TEST_F(GrownUpsTest, TheContentHeightFollowsItsChildrenOnTheFiveFramesAfterOpening) {
  // An extra child whose height the loop changes, so the sum of the children differs from frame to
  // frame.
  auto* extra = Engine::GameObject::Create("Extra", area->m_SlideContent.get())->AddComponent<Engine::RectTransform>();
  auto height = [&] { return area->m_SlideContent->sizeDelta().y; };
  auto sumOfChildren = [&] {
    float sum = 0;
    for (int32_t i = 0; i < area->m_SlideContent->childCount(); ++i)
      sum += dynamic_cast<Engine::RectTransform*>(area->m_SlideContent->GetChild(i))->rect().height();
    return sum;
  };
  area->ShowDialog(true);
  for (int frame = 1; frame <= 7; ++frame) {
    // The extra child is 10 high in frame 1, 50 in frame 5 and 60 in frame 6. The content follows
    // up to frame 5; in frame 6 it keeps the height that includes 50, which shows that the updates
    // have stopped.
    extra->set_sizeDelta({100, 10.f * frame});
    const float before = height();
    Step();
    if (frame <= 5)
      EXPECT_EQ(sumOfChildren(), height()) << "frame " << frame;
    else
      EXPECT_EQ(before, height()) << "frame " << frame << ": the routine has ended";
  }
  EXPECT_GT(height(), 300) << "the shipped content has laid itself out";
}

TEST_F(GrownUpsTest, TheLinksOfTheContentOpenTheirPages) {
  OpenThroughTheGate();
  infoLines.clear();
  for (const char* name : {"Social/Facebook", "Social/Website", "Social/Instagram"}) ClickUi(InContent(name));
  // Scrolls to the bottom, where the footer is, so that its button can be clicked. The step after
  // it lets the new scroll position take effect.
  area->m_Panel->GetComponentInChildren<Engine::ScrollRect>()->set_verticalNormalizedPosition(0);
  Step();
  ClickUi(InContent("Footer/WebSiteUrlButton"));
  EXPECT_EQ((std::vector<std::string>{"GrownUps FacebookLike", "GrownUps WebsiteOpen", "GrownUps InstagramLike",
                                      "GrownUps WebsiteOpen"}),
            infoLines);
  // The website link appears twice because two buttons lead to it, one in the social row and one
  // in the footer.
  EXPECT_EQ((std::vector<std::string>{area->m_FaceBookLink, area->m_WebsiteLink, area->m_InstagramLink,
                                      area->m_WebsiteLink}),
            openedURLs().values());
  // Guards the comparison above, which would also hold if the links were empty.
  EXPECT_FALSE(area->m_FaceBookLink.empty());
  EXPECT_NE(area->m_FaceBookLink, area->m_InstagramLink);
}

TEST_F(GrownUpsTest, WithoutAGateTheAreaStaysClosedAndWithoutAnAreaTheIconOnlyClicks) {
  // An empty reference takes the gate away again. The request to open is still counted as a click,
  // but the gate is not shown.
  area->Init(KidLockRef());
  ExpectConsoleError("GrownUps: no parental gate; the area stays closed");
  area->Open();
  EXPECT_EQ(std::vector<std::string>{"C_GrownUpsClick"}, Events());
  EXPECT_FALSE(gate->isVisibleRx()->value());

  Engine::Object::DestroyImmediate(area->gameObject());
  // The icon outlives the area here and must notice that it is gone before using it.
  ExpectConsoleError("GrownUpsIcon: there is no grown-ups area to open");
  icon->OpenGrownUps();
}

// An area made from other content data.
class GrownUpsDataTest : public ShellTesting::ShellTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    ShellTest::RegisterComponents(registry);
    RegisterGrownupsComponents(registry);
  }
};

TEST_F(GrownUpsDataTest, MissingPartsAreTemplateErrorsAndTheAreaThenStaysClosed) {
  ExpectConsoleError("GrownUps: the panel lacks its \"Back\" button");
  ExpectConsoleError("GrownUps: the template \"GrownUpsContent\" is not in the resources");
  Engine::Testing::SceneBuilder b(guiParent->transform());
  // The area is made without children and without the shipped content, so it finds neither its
  // button nor its template when it starts in the next step.
  b.Object("GrownUps").Add<GrownUps>();
  auto* area = b.Build().front()->GetComponent<GrownUps>();
  Step();
  ExpectConsoleError("GrownUps: the area has no panel to show");
  area->ShowDialog(true);
  // Without a panel the docks and the back key must be left alone, otherwise they would be held by
  // an area that nobody can see or close.
  EXPECT_TRUE(DockVisible());
  EXPECT_TRUE(backManager->m_Entities.empty());
}

}  // namespace
}  // namespace GrownUpsTesting
