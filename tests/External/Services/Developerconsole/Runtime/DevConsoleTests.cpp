/*
 * Drives the developer console in a simulated world along its way in: finger strokes over a 2 x 2
 * screen grid, the PIN pad on a fake debug panel, then buttons, options, visibility and message
 * popups. The base fixture attaches counters to the console's two event streams, and the tests
 * compare those counts with the panel's state and call log. An answer given on the pad reaches the
 * console through a queue, so a test submits it, calls Step and then checks. Two derived fixtures
 * supply the popup, one from a template built by hand and one from the shipped content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsoleLocks.hpp"
#include "External/Services/Developerconsole/Runtime/PopupMessage.hpp"
#include "External/Services/Developerconsole/Runtime/RegisterDevConsole.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/Exceptions.hpp"

namespace {

using Quillon::Services::DevConsole::DevConsole;
using Quillon::Services::DevConsole::PopupMessage;
namespace Locks = Quillon::Services::DevConsole::Locks;
using Quillon::Services::Functional::Unit;

class DevConsoleTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The base set-up comes first, so the console is fetched inside a running world, and the
    // counters are attached before a test makes its first stroke.
    devConsole = DevConsole::Instance();
    swipes = Count(DevConsole::onSwipeSequenceComplete());
    pins = Count(DevConsole::onPinComplete());
  }
  void TearDown() override {
    // The subscriptions are dropped before the world they were made in is torn down.
    subscriptions.clear();
    WorldTest::TearDown();
  }
  // The counter is shared between the returned pointer and the callback, so it stays valid
  // whichever of the two goes first. The subscription is kept in the fixture until TearDown.
  std::shared_ptr<int> Count(Quillon::Services::Functional::IRxObservable<Unit>& stream) {
    auto count = std::make_shared<int>(0);
    subscriptions.push_back(stream.Subscribe(Support::Delegate<void(const Unit&)>([count](const Unit&) { ++*count; })));
    return count;
  }
  // The centre of a region of the 2 x 2 grid on the 1280 x 720 screen.
  static Engine::Vector2 Centre(int32_t region) { return {region % 2 == 0 ? 320.f : 960.f, region < 2 ? 180.f : 540.f}; }
  // The finger goes down on the first region and moves through the others, one frame of the given
  // length each, then lifts.
  void Swipe(const std::vector<int32_t>& regions, float secondsPerRegion) {
    // A region is held for one frame of the given length, so n regions span n - 1 frame lengths
    // between the first and the last sighting.
    for (size_t i = 0; i < regions.size(); ++i) {
      if (i == 0)
        Touch(0).Begin(Centre(regions[i]));
      else
        Touch(0).Move(Centre(regions[i]));
      Step(secondsPerRegion);
    }
    Touch(0).End();
    // One more frame lets the release be seen before a following swipe puts the finger down again.
    Step();
  }
  // Gesture and Pin copy the console's own constants into vectors, so tests can lengthen, cut or
  // falsify them and still follow a change of the locks.
  static std::vector<int32_t> Gesture() { return {Locks::gesture.begin(), Locks::gesture.end()}; }
  static std::vector<int32_t> Pin() { return {Locks::pin.begin(), Locks::pin.end()}; }
  Engine::Ports::FakeDebugPanel& panel() { return *ports().debugPanel; }

  std::shared_ptr<DevConsole> devConsole;
  std::shared_ptr<int> swipes, pins;
  std::vector<std::shared_ptr<Support::IDisposable>> subscriptions;
};

TEST_F(DevConsoleTest, TheGestureWithinTwoSecondsOpensThePinPadAndASlowOneDoesNot) {
  // Ten regions have nine gaps between them: 9 x 0.28 s = 2.52 s, which is over the two-second
  // limit.
  Swipe(Gesture(), 0.28f);
  EXPECT_EQ(*swipes, 0) << "ten regions over 2.5 s";
  EXPECT_FALSE(panel().isPinPadOpen());

  // Now 9 x 0.1 s = 0.9 s, well inside the limit. It follows the slow try directly, so a failed
  // gesture must not block the next one.
  Swipe(Gesture(), 0.1f);
  EXPECT_EQ(*swipes, 1);
  ASSERT_TRUE(panel().isPinPadOpen());
  EXPECT_EQ(panel().log().Count("ShowPinPad"), 1);
  // Looks at the latest call in the panel's log. The digit count comes from the lock itself, so a
  // longer PIN needs no change here.
  EXPECT_EQ(panel().log().calls().back().arguments,
            std::to_string(Locks::pin.size()) + " digits, Message to user here, cancellable");
}

TEST_F(DevConsoleTest, AWrongStartIsForgottenARepeatedRegionCountsOnceAndEachGestureNeedsAllTen) {
  // With the gesture g0..g9 the finger visits g1, g0, g0, g1 .. g9, which is twelve touches. The
  // doubled g0 counts once, leaving eleven entries, and the oldest one, g1, falls out of the
  // ten-entry queue. What remains is exactly the gesture.
  std::vector<int32_t> regions{Locks::gesture[1], Locks::gesture[0]};
  for (int32_t region : Gesture()) regions.push_back(region);
  Swipe(regions, 0.1f);
  EXPECT_EQ(*swipes, 1) << "the queue keeps only the last ten";

  // Nine regions are one short, so they could complete a gesture only with the help of an entry
  // left over from the one before.
  std::vector<int32_t> tail(Locks::gesture.begin() + 1, Locks::gesture.end());
  Swipe(tail, 0.1f);
  EXPECT_EQ(*swipes, 1) << "a completed gesture clears the queue";

  // The first region touched, lifted and touched again before the rest.
  Touch(0).Begin(Centre(Locks::gesture[0]));
  Step(0.1f);
  // Lifting the finger between two touches of the same region must not make it count twice. The
  // full gesture that follows starts on this region again and still completes once, taking the
  // count from 1 to 2.
  Touch(0).End();
  Step(0.1f);
  Swipe(Gesture(), 0.1f);
  EXPECT_EQ(*swipes, 2);
}

TEST_F(DevConsoleTest, RegionsAreClampedToTheGridAndATinyScreenGivesCellZero) {
  using Quillon::Services::DevConsole::SwipeSequence;
  int completed = 0;
  // A detector of its own with a two-region sequence: region 0 is the top left cell and region 3
  // the bottom right one, as in Centre.
  auto detector = SwipeSequence::Create(2, 2, {0, 3}, 2);
  detector->swipeSequenceComplete().Add([&] { ++completed; });
  SetScreenSize(1281, 721);  // odd: the last pixel column and row lie past two whole cells
  Touch(1).Begin({0, 0});
  Step();
  // Cells are 1281 / 2 = 640 by 721 / 2 = 360 whole pixels, so this point gives column 1280 / 640
  // = 2 and row 720 / 360 = 2. Both are clamped to 1, and row 1, column 1 is region 1 x 2 + 1 = 3.
  Touch(1).Move({1280, 720});
  Step();
  EXPECT_EQ(completed, 1);
  Touch(1).End();
  Step();

  SetScreenSize(1, 1);  // cells of 0 pixels
  // A screen of one pixel halves to cells of size 0, by which a position cannot be divided. The
  // sequence {0, 1} would complete if the second touch were clamped to the last cell instead of
  // falling in cell 0.
  auto tiny = SwipeSequence::Create(2, 2, {0, 1}, 2);
  tiny->swipeSequenceComplete().Add([&] { ++completed; });
  Touch(1).Begin({0, 0});
  Step();
  Touch(1).Move({1, 1});
  Step();
  EXPECT_EQ(completed, 1) << "both touches fall in region 0";
  Touch(1).End();
  Step();
  // A grid without cells is refused at creation, before a touch is looked at.
  EXPECT_THROW(SwipeSequence::Create(0, 2, {0}, 2), Support::ArgumentOutOfRangeException);
}

TEST_F(DevConsoleTest, ARightPinShowsThePanelEveryTimeAndCompletesTheFirstOpenOnce) {
  devConsole->ShowPinLock();
  ASSERT_TRUE(panel().SubmitPin(Pin()));
  EXPECT_FALSE(devConsole->onFirstOpen().isCompleted()) << "the answer arrives through the main-thread queue";
  Step();
  EXPECT_TRUE(devConsole->onFirstOpen().isCompleted());
  EXPECT_TRUE(panel().isVisible());
  EXPECT_TRUE(panel().entryCodeRequired());
  EXPECT_EQ(*pins, 1);

  // The panel is hidden first, so its visibility at the end can come only from the second right
  // PIN.
  panel().Hide();
  devConsole->ShowPinLock();
  panel().SubmitPin(Pin());
  Step();
  EXPECT_EQ(*pins, 2);
  EXPECT_TRUE(panel().isVisible());
}

TEST_F(DevConsoleTest, AWrongOrCancelledPinClosesThePad) {
  devConsole->ShowPinLock();
  std::vector<int32_t> wrong = Pin();
  // Raises the last digit by one and wraps 9 to 0, so the wrong PIN keeps its length and still
  // consists of digits.
  wrong.back() = (wrong.back() + 1) % 10;
  panel().SubmitPin(wrong);
  Step();
  devConsole->ShowPinLock();
  EXPECT_TRUE(panel().CancelPin());
  Step();
  // One closing belongs to the wrong answer and one to the cancelled pad. Neither counts as a
  // completed PIN.
  EXPECT_EQ(panel().log().Count("ClosePinPad"), 2);
  EXPECT_FALSE(panel().isVisible());
  EXPECT_FALSE(devConsole->onFirstOpen().isCompleted());
  EXPECT_EQ(*pins, 0);
}

TEST_F(DevConsoleTest, FiveWrongPinsCloseThePadForAMinuteDoublingWithEachFurtherOne) {
  std::vector<int32_t> wrong = Pin();
  wrong.back() = (wrong.back() + 1) % 10;
  // Requires that the pad really opened before answering, so a lockout that starts too early shows
  // up here. ASSERT_TRUE leaves just the lambda, and the test itself goes on after such a failure.
  auto answerWrong = [&] {
    devConsole->ShowPinLock();
    ASSERT_TRUE(panel().isPinPadOpen());
    panel().SubmitPin(wrong);
    Step();
  };
  // Probes whether the pad may open at this moment and cancels it if it did, so that no open pad
  // is left behind for the next step.
  auto padOpens = [&] {
    devConsole->ShowPinLock();
    bool open = panel().isPinPadOpen();
    if (open) panel().CancelPin();
    Step();
    return open;
  };
  for (int i = 0; i < DevConsole::kFreeWrongPins - 1; ++i) answerWrong();
  // A second passes between the fourth and the fifth wrong PIN. The warning below still speaks of
  // the full 60 s, so the wait is measured from the fifth.
  AdvanceRealTime(1);
  answerWrong();  // the fifth
  EXPECT_FALSE(padOpens());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning, "the PIN pad stays closed for 60 s more"));
  // Checks both sides of the limit: refused at 59 s, open at 60 s. The refused attempts in between
  // do not lengthen the wait.
  AdvanceRealTime(59);
  EXPECT_FALSE(padOpens());
  AdvanceRealTime(1);
  // The wait doubles to 2 x 60 = 120 s, so the pad is still refused at 119 s and opens one second
  // later.
  answerWrong();  // the sixth: two minutes
  AdvanceRealTime(119);
  EXPECT_FALSE(padOpens());
  AdvanceRealTime(1);
  // The comma expression asks for the pad first and then yields whether it is open.
  ASSERT_TRUE((devConsole->ShowPinLock(), panel().isPinPadOpen()));
  panel().SubmitPin(Pin());
  Step();
  EXPECT_EQ(*pins, 1);

  // A right PIN starts the count again.
  for (int i = 0; i < DevConsole::kFreeWrongPins - 1; ++i) answerWrong();
  // Had the right PIN not reset the count, the first of these wrong answers would have been the
  // seventh and the pad would be closed by now.
  EXPECT_TRUE(padOpens());
}

TEST_F(DevConsoleTest, ButtonsAndOptionsGoToThePanelWithPriorityZero) {
  int pressed = 0;
  bool flag = false;
  devConsole->CreateButton("Validate", std::string(DevConsole::QUALITY_CONTROL), [&] { ++pressed; });
  // The getter and the setter work on the local flag by reference, so the option holds no copy: a
  // value set through the panel is seen by the test and by the next read of the getter.
  devConsole->CreateOption<bool>(
      "Flag", "QUALITY CONTROL", [&] { return flag; }, [&](bool value) { flag = value; }, {"toggle"});
  ASSERT_EQ(panel().buttons().size(), 1u);
  EXPECT_EQ(panel().buttons()[0]->category, "QUALITY CONTROL");
  EXPECT_EQ(panel().buttons()[0]->sortPriority, 0);
  EXPECT_TRUE(panel().PressButton("Validate"));
  EXPECT_EQ(pressed, 1);
  ASSERT_EQ(panel().options().size(), 1u);
  EXPECT_EQ(panel().options()[0]->attributes, std::vector<std::string>{"toggle"});
  EXPECT_TRUE(panel().SetOption("Flag", true));
  EXPECT_TRUE(flag);
  EXPECT_EQ(std::get<bool>(panel().options()[0]->getter()), true);
  // A value of another type is refused with an exception, not converted to bool.
  EXPECT_THROW(panel().SetOption("Flag", std::string("yes")), Support::InvalidCastException);
}

TEST_F(DevConsoleTest, IsOpenFollowsThePanelsVisibilityAndIsKept) {
  auto open = devConsole->isOpenRx();
  EXPECT_TRUE(open->value().isNone());
  // A second read returns the same reactive object, so a caller that kept the first one goes on
  // receiving changes.
  EXPECT_EQ(devConsole->isOpenRx(), open);
  panel().FireVisibility(true);
  Step();
  ASSERT_TRUE(open->value().isSome());
  // While the panel is visible the value holds the panel's scene object, and it is empty
  // otherwise.
  EXPECT_EQ(open->value().unsafeGet().get(), Engine::GameObject::Find("DebugPanel"));
  panel().FireVisibility(false);
  Step();
  EXPECT_TRUE(open->value().isNone());
}

TEST_F(DevConsoleTest, WithoutThePanelsObjectIsOpenLogsAndSearchesAgainOnEveryRead) {
  panel().panelObject()->SetActive(false);  // inactive objects are not found by name
  ExpectConsoleError("the debug panel's scene object \"DebugPanel\" is not in the scene");
  EXPECT_TRUE(devConsole->isOpenRx()->value().isNone());
  // The second read logs the error again: a failed search is not remembered, unlike the reactive
  // object of a successful one.
  EXPECT_TRUE(devConsole->isOpenRx()->value().isNone());
  EXPECT_EQ(console().Count(Engine::ConsoleLevel::Error), 2);
}

// A "PopupMessage" template: the popup with a title, a description and an OK button.
class PopupMessageTest : public DevConsoleTest {
 protected:
  // The asset store belongs to the world, so the base set-up runs before the template is built.
  void SetUp() override {
    DevConsoleTest::SetUp();
    Engine::Testing::SceneBuilder b(Engine::AssetStore::current().templateParent());
    auto& root = b.Object("PopupMessage").Add<PopupMessage>();
    auto& title = root.Child("Title").Add<Engine::RectTransform>().Add<Engine::Text>();
    auto& description = root.Child("Description").Add<Engine::RectTransform>().Add<Engine::Text>();
    auto& ok = root.Child("Ok").Add<Engine::RectTransform>().Add<Engine::Button>();
    b.Build();
    // The components are fetched after Build and wired by hand, taking over what the content data
    // does for the shipped popup.
    auto* popup = root.component<PopupMessage>();
    popup->_title = title.component<Engine::Text>();
    popup->_description = description.component<Engine::Text>();
    popup->_okButton = ok.component<Engine::Button>();
    Engine::AssetStore::current().AddTemplate("PopupMessage", root.gameObject());
  }
};

TEST_F(PopupMessageTest, AnErrorMessageHasARedTitleAndOkHidesThePopupForTheNextCallToReuse) {
  devConsole->ShowMessage("Try again!", "Remote config is not fetched yet", PopupMessage::MessageStyle::Error);
  Engine::Handle<PopupMessage> popup = devConsole->popupMessage();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->_title->text(), "Try again!");
  EXPECT_EQ(popup->_title->color(), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(popup->_description->text(), "Remote config is not fetched yet");

  // Invokes the click event directly, so this test needs neither an event system nor a layout.
  popup->_okButton->onClick().Invoke();
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  devConsole->ShowMessage("Done", "", PopupMessage::MessageStyle::Success);
  EXPECT_EQ(devConsole->popupMessage(), popup) << "the hidden popup is reused";
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->_title->color(), Engine::Color(0, 1, 0, 1));
  EXPECT_EQ(PopupMessage::TitleColor(PopupMessage::MessageStyle::Default), Engine::Color(0, 0, 0, 1));
  // The value 3 is no valid style. The exception comes before the texts are written, so the title
  // set by the last good call survives.
  EXPECT_THROW(popup->Show("x", "y", static_cast<PopupMessage::MessageStyle>(3)), Support::ArgumentOutOfRangeException);
  EXPECT_EQ(popup->_title->text(), "Done") << "a bad style changes nothing";

  // Destroying the popup empties the console's handle to it. The next message must notice that and
  // make a new one, not reuse a dead object.
  Engine::Object::DestroyImmediate(popup->gameObject());
  devConsole->ShowMessage("Again", "", PopupMessage::MessageStyle::Default);
  EXPECT_TRUE(devConsole->popupMessage());
  EXPECT_NE(devConsole->popupMessage().get(), nullptr);
}

// The popup the content ships, pressed through the event system.
class ShippedPopupMessageTest : public DevConsoleTest {
 protected:
  // Loading the shipped template needs its component types in the registry, both the general UI
  // ones and those of the console.
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterUiComponents(registry);
    Quillon::Services::DevConsole::RegisterDevConsoleComponents(registry);
  }
};

TEST_F(ShippedPopupMessageTest, TheContentTemplateShowsTheMessageAndItsOkButtonHidesIt) {
  // The content folder must be set before the first message, because that is when the popup's
  // template is looked up.
  Engine::Content::current().SetFolder("content");
  Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  devConsole->ShowMessage("Success", "All values present", PopupMessage::MessageStyle::Success);
  Engine::Handle<PopupMessage> popup = devConsole->popupMessage();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->_title->text(), "Success");
  EXPECT_EQ(popup->_description->text(), "All values present");
  // Gives the new popup and the event system a frame before the click.
  Step();
  ClickUi(popup->_okButton->gameObject());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
