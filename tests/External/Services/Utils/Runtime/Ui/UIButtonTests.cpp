/*
 * Drives buttons through simulated mouse, touch and click input and checks the state they compute,
 * the updates their visual elements receive and the listeners a click reaches. The fixture builds
 * a canvas, and a recording element on each button logs the updates. Input and overrides mostly
 * take effect when a frame is stepped, so the order of input, step and check matters; some paths
 * act at once and are checked before any step. The async tests share one observable set of
 * operation names, and a name in it disables every button of that group. The pause flag and the
 * static click stream are shared by all buttons, so a test has to restore or unsubscribe from
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.Data.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUiButtons.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButtonWithText.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/RecordingElement.hpp"

namespace UiTests {
namespace {

using namespace Quillon::Services::Utils::Ui;
using Fablet::core::concurrent::Future;
using Fablet::core::concurrent::Promise;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::RxRef;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
using State = UIButton::State;
using Names = UIButtonDetail::OperationNames;

// Appends "action" to a log owned by the test, so a stored action can be ordered against the
// subscribed listeners. It keeps a reference, so the log must still exist whenever the action
// runs.
class RecordingAction final : public IAction {
 public:
  explicit RecordingAction(std::vector<std::string>& log) : log_(log) {}
  void Run() override { log_.push_back("action"); }

 private:
  std::vector<std::string>& log_;
};

class UIButtonTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterUiButtonComponents(registry); }
  // The base set-up comes first because the objects below are created in the world it prepares.
  // The event system and the canvas raycaster then carry the simulated pointer to the buttons.
  void SetUp() override {
    WorldTest::SetUp();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
  }
  // The buttons end their override subscriptions when destroyed, which must come before the World goes.
  void TearDown() override {
    Engine::Object::DestroyImmediate(canvas);
    WorldTest::TearDown();
  }

  // A 100 × 100 button at the canvas centre plus the offset, with one recording element.
  UIButton* MakeButton(const char* name, Engine::Vector2 at = {}, std::shared_ptr<RecordingElement> element = nullptr) {
    auto* rect = Engine::GameObject::Create(name, canvas->transform())->AddComponent<Engine::RectTransform>();
    rect->set_sizeDelta({100, 100});
    rect->set_anchoredPosition(at);
    rect->gameObject()->AddComponent<Engine::Image>();
    auto* button = rect->gameObject()->AddComponent<UIButton>();
    // Replaces the whole element list, so the button has exactly one element. Without an argument
    // that is the fixture's shared recorder; a test with two buttons passes another one for the
    // second, or both would write into the same log.
    button->_states._elements = {element ? element : look};
    return button;
  }
  // Steps once after the move so the pointer change is processed before the caller checks
  // anything. MouseButton does the same for a press or a release.
  void MouseTo(Engine::Vector2 position) {
    input().MouseMove(position);
    Step();
  }
  void MouseButton(bool down) {
    input().MouseButton(0, down);
    Step();
  }
  // The last update the element got was the full value of state.
  static bool Shows(const RecordingElement& element, State state) {
    // The empty check must come first, since back() on an empty vector is undefined. A start
    // marker or a percentage below 1 means the blend is still under way, so both count as not
    // shown.
    return !element.calls.empty() && !element.calls.back().start && element.calls.back().percentage == 1 &&
           element.lastIndex() == static_cast<int32_t>(state);
  }

  // A button without an offset is centred on kCentre and reaches 50 units to each side, so it
  // spans x 590 to 690 and y 310 to 410. kAway lies well outside that.
  static constexpr Engine::Vector2 kCentre{640, 360};
  static constexpr Engine::Vector2 kAway{100, 100};
  Engine::GameObject* canvas = nullptr;
  std::shared_ptr<RecordingElement> look = std::make_shared<RecordingElement>();
};

// The action is stored before either subscription is made and still runs last, so the order static
// stream, own stream, stored actions comes from the button and not from the order of registration.
TEST_F(UIButtonTest, PressShowsAtOnceReleaseBlendsBackAndAClickReachesEveryListenerInOrder) {
  UIButton* button = MakeButton("Play");
  std::vector<std::string> log;
  std::vector<std::unique_ptr<IAction>> actions;
  actions.push_back(std::make_unique<RecordingAction>(log));
  button->_onClick = ActionArray(std::move(actions));
  auto tracker = DisposableTracker::New();
  Fablet::core::reactive::ObservableSubscribeOps::Subscribe(UIButton::onClickStatic(), tracker,
                                                            [&](const Engine::Handle<UIButton>& clicked) {
                                                              EXPECT_EQ(button, clicked.get());
                                                              log.push_back("all");
                                                            });
  Fablet::core::reactive::ObservableSubscribeOps::Subscribe(button->onClick(), tracker,
                                                            [&](const Unit&) { log.push_back("own"); });

  MouseTo(kCentre);
  EXPECT_EQ(State::Highlighted, button->currentState());
  // Index 1 is Highlighted. After the single step in MouseTo the transition has started but its
  // percentage is still 0.00, whereas the press below reaches 1 within its own step.
  EXPECT_EQ("start; 0.00>1; 0.00>1", look->Log()) << "hovering blends";
  MouseButton(true);
  EXPECT_EQ(State::Pressed, button->currentState());
  EXPECT_TRUE(Shows(*look, State::Pressed)) << "pressed shows at once: " << look->Log();
  EXPECT_TRUE(button->isPressed()->value());
  EXPECT_TRUE(button->startedHoldingAt()->value().isSome());
  MouseButton(false);
  EXPECT_EQ((std::vector<std::string>{"all", "own", "action"}), log);
  EXPECT_EQ(State::Highlighted, button->currentState()) << "the pointer is still over it";
  // The state is Highlighted as soon as the release is stepped, but the visuals blend back from
  // Pressed and need more frames to reach the full value.
  StepFrames(5);
  EXPECT_TRUE(Shows(*look, State::Highlighted)) << look->Log();
  MouseTo(kAway);
  StepFrames(5);
  EXPECT_EQ(State::Normal, button->currentState());
  EXPECT_TRUE(Shows(*look, State::Normal));
  EXPECT_FALSE(button->isHovered()->value());
  // The static click stream outlives this test and its lambda refers to locals. Disposing ends the
  // subscription before those locals go out of scope.
  tracker->Dispose();
}

// Shows that the state and isPressed answer different questions: Pressed needs the pointer down
// and still over the button, while isPressed follows the pointer from press to release wherever it
// moves.
TEST_F(UIButtonTest, APressDraggedOffTheButtonShowsNormalWhileStillHeld) {
  UIButton* button = MakeButton("Play");
  Touch(0).Begin(kCentre);
  Step();
  EXPECT_EQ(State::Pressed, button->currentState());
  Touch(0).Move(kAway);
  Step();
  EXPECT_EQ(State::Normal, button->currentState());
  EXPECT_TRUE(button->isPressed()->value()) << "held until the release";
  Touch(0).End();
  Step();
  EXPECT_FALSE(button->isPressed()->value());
}

TEST_F(UIButtonTest, SecondaryButtonClicksAndClicksWhileDisabledAreDropped) {
  UIButton* button = MakeButton("Play");
  int clicks = 0;
  auto tracker = DisposableTracker::New();
  button->Apply(UIButton::Data([&] { ++clicks; }), tracker);
  Engine::PointerEventData secondary;
  secondary.button = Engine::InputButton::Right;
  // Calls the handler directly with a right-button event, so the filter being tested is the
  // button's own and not one in the event system.
  button->OnPointerClick(secondary);
  EXPECT_EQ(0, clicks);
  ClickUi(button->gameObject());
  EXPECT_EQ(1, clicks);
  button->SetStateOverrideToDisabledState(true);
  ClickUi(button->gameObject());
  EXPECT_EQ(1, clicks);
  tracker->Dispose();
  // The override is removed only after the tracker has ended. Otherwise the Disabled state alone
  // would explain why the next click is not counted.
  button->RemoveStateOverride(true);
  ClickUi(button->gameObject());
  EXPECT_EQ(1, clicks) << "the tracker's end unwires the click";
}

// Walks one button through a Disabled override, a constant Alternative override and one driven by
// a flag. Each new source replaces the previous one, so no removal is needed in between.
TEST_F(UIButtonTest, OverridesDecideTheStateAndPressingNeverShowsAlternativePressed) {
  UIButton* button = MakeButton("Play");
  int clicks = 0;
  auto tracker = DisposableTracker::New();
  button->Apply(UIButton::Data([&] { ++clicks; }), tracker);
  button->SetStateOverrideToDisabledState(true);
  // Hovering and pressing are still tracked under the Disabled override, but they change neither
  // the state nor the click count.
  MouseTo(kCentre);
  MouseButton(true);
  EXPECT_EQ(State::Disabled, button->currentState());
  MouseButton(false);
  EXPECT_EQ(0, clicks);

  // The false argument asks for no reset. The pointer has not moved since kCentre, so the
  // remembered hover turns Alternative into AlternativeHighlighted in the next step.
  button->SetStateOverrideToAlternativeState(false);
  Step();
  EXPECT_EQ(State::AlternativeHighlighted, button->currentState()) << "hover is kept without a reset";
  MouseButton(true);
  EXPECT_EQ(State::AlternativeHighlighted, button->currentState());
  MouseButton(false);
  EXPECT_EQ(1, clicks) << "clicks are accepted under the Alternative override";
  MouseTo(kAway);
  EXPECT_EQ(State::Alternative, button->currentState());

  auto alternative = RxRef<>::A(false);
  // With a flag as its source, the override applies only while the flag is true. The pointer is
  // away by now, so the state is plain Normal and later plain Alternative, not a highlighted one.
  button->SetStateOverrideToAlternativeState(alternative);
  Step();
  EXPECT_EQ(State::Normal, button->currentState()) << "a false flag is no override";
  alternative->set_value(true);
  EXPECT_EQ(State::Alternative, button->currentState()) << "a change runs the step at once";
  EXPECT_EQ(Option<>::Some(UIButton::StateOverride::Alternative), button->currentStateOverride());
  tracker->Dispose();
}

TEST_F(UIButtonTest, TheFirstOverrideSourceResetsTheVisualsAtOnce) {
  UIButton* button = MakeButton("Play");
  Step();
  // Drops what the first step recorded, so calls[0] below is the first update caused by the
  // override.
  look->calls.clear();
  // Passes false, yet the visuals still jump: the first update is 1.00 towards index 3, Disabled,
  // with no blend. The state itself lags behind and changes only in the next step, so visuals and
  // state differ for a moment.
  button->SetStateOverrideToDisabledState(false);
  ASSERT_FALSE(look->calls.empty());
  EXPECT_EQ("1.00>3", Support::Format("{0:F2}>{1}", look->calls[0].percentage, look->calls[0].toIndex))
      << "Disabled shown at once";
  EXPECT_EQ(State::Normal, button->currentState()) << "the immediate step still saw no override";
  Step();
  EXPECT_EQ(State::Disabled, button->currentState());
  StepFrames(5);
  EXPECT_TRUE(Shows(*look, State::Disabled));

  look->calls.clear();
  // An override source already exists here, so nothing is recorded until the next step. That step
  // then starts an ordinary blend at 0.00 towards index 4, Alternative.
  button->SetStateOverrideToAlternativeState(false);
  EXPECT_EQ(State::Disabled, button->currentState()) << "a later source without reset only blends";
  EXPECT_EQ("", look->Log());
  Step();
  EXPECT_EQ(State::Alternative, button->currentState());
  EXPECT_EQ("start; 0.00>4; 0.00>4", look->Log());
}

TEST_F(UIButtonTest, RemovingTheOverrideWithResetForgetsHoverAndHold) {
  UIButton* button = MakeButton("Play");
  MouseTo(kCentre);
  StepFrames(5);
  ASSERT_EQ(State::Highlighted, button->currentState());
  // The pointer is still over the button, but the true argument clears hover and hold and shows
  // Normal in full. All of this is checked without another step, so the reset must be synchronous.
  button->RemoveStateOverride(true);
  EXPECT_EQ(State::Normal, button->currentState());
  EXPECT_TRUE(Shows(*look, State::Normal));
  EXPECT_FALSE(button->isHovered()->value());
  EXPECT_FALSE(button->isPressed()->value());
  EXPECT_EQ(Option<>::None<UIButton::StateOverride>(), button->currentStateOverride());
}

TEST_F(UIButtonTest, PausedUpdatesLeaveEveryButtonAsItIs) {
  UIButton* button = MakeButton("Play");
  Step();
  look->calls.clear();
  // pauseUpdates() returns a reference to one flag shared by all buttons. It has to be set back to
  // false, as below, or buttons in later tests would stay frozen too.
  UIButton::pauseUpdates() = true;
  MouseTo(kCentre);
  StepFrames(3);
  EXPECT_EQ(State::Normal, button->currentState());
  EXPECT_EQ("", look->Log());
  UIButton::pauseUpdates() = false;
  // A single step after the pause is enough to reach Highlighted, without a new pointer move.
  Step();
  EXPECT_EQ(State::Highlighted, button->currentState());
}

TEST_F(UIButtonTest, DataDisabledShowsDisabledAtOnceAndIgnoresClicks) {
  UIButton* button = MakeButton("Play");
  int clicks = 0;
  auto tracker = DisposableTracker::New();
  // Subscribes to the button's own stream instead of passing a callback in the data, so the zero
  // count shows that the click never gets as far as the stream.
  Fablet::core::reactive::ObservableSubscribeOps::Subscribe(button->onClick(), tracker, [&](const Unit&) { ++clicks; });
  button->Apply(UIButton::Data::Disabled, tracker);
  // No step has run since the button was made, so calls[0] comes from Apply itself: the full value
  // of index 3, Disabled.
  EXPECT_EQ("1.00>3", Support::Format("{0:F2}>{1}", look->calls[0].percentage, look->calls[0].toIndex));
  Step();
  EXPECT_EQ(State::Disabled, button->currentState());
  ClickUi(button->gameObject());
  EXPECT_EQ(0, clicks);
  tracker->Dispose();
}

// Turning the component off changes only what the button reports. Turning it on again does not
// restore the old state by itself; the next step works it out.
TEST_F(UIButtonTest, DisablingReadsDisabledUntilTheNextStepWithoutTouchingTheVisuals) {
  UIButton* button = MakeButton("Play");
  MouseTo(kCentre);
  StepFrames(5);
  look->calls.clear();
  button->set_enabled(false);
  EXPECT_EQ(State::Disabled, button->currentState());
  EXPECT_FALSE(button->isHovered()->value());
  button->set_enabled(true);
  EXPECT_EQ(State::Disabled, button->currentState());
  EXPECT_EQ("", look->Log()) << "the visuals still show Highlighted";
  Step();
  // Only Disabled is ruled out. Hover was cleared while the pointer stayed over the button, and
  // the test leaves open whether this step already finds it again.
  EXPECT_NE(State::Disabled, button->currentState());
}

TEST_F(UIButtonTest, AnAsyncOperationDisablesItsWholeGroupUntilItCompletes) {
  // The observable holds a pointer to a constant set, so starting or ending an operation puts a
  // new set into it instead of editing the old one. Every button given this same object belongs to
  // one group.
  auto ongoing = RxRef<>::A(Names(std::make_shared<const Support::HashSet<std::string>>()));
  UIButton* first = MakeButton("First", {-200, 0});
  UIButton* second = MakeButton("Second", {200, 0}, std::make_shared<RecordingElement>());
  std::vector<std::shared_ptr<Promise<int32_t>>> promises;
  std::vector<std::shared_ptr<DisposableTracker>> operationTrackers;
  // Returns a future that stays pending and keeps its promise, so the test decides when the
  // operation ends. The number of promises is also the number of operations started.
  auto start = [&](const UIButton::Tracker&) {
    std::shared_ptr<Promise<int32_t>> promise;
    Future<int32_t> future = Future<>::Async<int32_t>(promise);
    promises.push_back(promise);
    return future;
  };
  auto buttonsTracker = DisposableTracker::New();
  // The two buttons use different names on purpose: while "save" runs, the button for "load" is
  // disabled as well, because it is enough that the shared set is not empty.
  first->Apply(UIButton::Data::AsyncOperation<int32_t>(start, "save", ongoing), buttonsTracker);
  second->Apply(UIButton::Data::AsyncOperation<int32_t>(start, "load", ongoing), buttonsTracker);

  ClickUi(first->gameObject());
  ASSERT_EQ(1u, promises.size());
  EXPECT_TRUE(ongoing->value()->Contains("save"));
  Step();
  EXPECT_EQ(State::Disabled, first->currentState());
  EXPECT_EQ(State::Disabled, second->currentState());
  ClickUi(second->gameObject());
  ClickUi(first->gameObject());
  EXPECT_EQ(1u, promises.size()) << "nothing starts while the group is busy";
  // Completing the promise empties the set at once, before any step. The buttons follow only in
  // the next step, which is why their states are checked after it.
  promises[0]->Complete(7);
  EXPECT_EQ(0, ongoing->value()->Count());
  Step();
  EXPECT_NE(State::Disabled, first->currentState());
  EXPECT_NE(State::Disabled, second->currentState());
  buttonsTracker->Dispose();
}

TEST_F(UIButtonTest, DisposingAnOperationsTrackerEarlyReenablesTheGroup) {
  auto ongoing = RxRef<>::A(Names(std::make_shared<const Support::HashSet<std::string>>()));
  UIButton* button = MakeButton("Save");
  auto operationTracker = DisposableTracker::New();
  std::shared_ptr<Promise<int32_t>> promise;
  // Starts the operation without a button. The callback supplies both the future and the tracker
  // that bounds the operation's life, and a result of Some means the group was free and the
  // operation began.
  auto started = UIButton::Data::DoAsyncAction<int32_t>(
      [&] { return std::make_pair(Future<>::Async<int32_t>(promise), UIButton::Tracker(operationTracker)); }, "save",
      ongoing);
  EXPECT_TRUE(started.isSome());
  auto buttonsTracker = DisposableTracker::New();
  button->Apply(UIButton::Data::AsyncOperation<int32_t>(
                    [](const UIButton::Tracker&) { return Future<>::Successful<int32_t>(1); }, "other", ongoing),
                buttonsTracker);
  Step();
  EXPECT_EQ(State::Disabled, button->currentState());
  // The promise is still pending here, so it is the disposal alone that takes "save" out of the
  // set and frees the button, whose own operation is called "other".
  operationTracker->Dispose();
  EXPECT_EQ(0, ongoing->value()->Count());
  Step();
  EXPECT_EQ(State::Normal, button->currentState());
  EXPECT_NO_THROW(promise->Complete(3)) << "the completion call was dropped with the tracker";
  buttonsTracker->Dispose();
}

// Guards against removing a name twice. Both operations are called "save", so a tracker that
// removed the name again on disposal would end the later operation's entry and let a third one
// start beside it.
TEST_F(UIButtonTest, ALateDisposeOfAnInstantOperationLeavesALaterOneRunning) {
  auto ongoing = RxRef<>::A(Names(std::make_shared<const Support::HashSet<std::string>>()));
  auto instantTracker = DisposableTracker::New();
  auto instant = UIButton::Data::DoAsyncAction<int32_t>(
      [&] { return std::make_pair(Future<>::Successful<int32_t>(1), UIButton::Tracker(instantTracker)); }, "save",
      ongoing);
  EXPECT_TRUE(instant.isSome());
  EXPECT_EQ(0, ongoing->value()->Count()) << "a complete future removes its name at once";

  auto laterTracker = DisposableTracker::New();
  std::shared_ptr<Promise<int32_t>> promise;
  auto later = UIButton::Data::DoAsyncAction<int32_t>(
      [&] { return std::make_pair(Future<>::Async<int32_t>(promise), UIButton::Tracker(laterTracker)); }, "save",
      ongoing);
  ASSERT_TRUE(later.isSome());
  instantTracker->Dispose();
  EXPECT_TRUE(ongoing->value()->Contains("save")) << "the later operation with the same name still runs";
  // "other" is not in the set, but the running "save" keeps the group busy, so the request is
  // refused with None.
  EXPECT_TRUE((UIButton::Data::DoAsyncAction<int32_t>(
                   [&] { return std::make_pair(Future<>::Successful<int32_t>(2), UIButton::Tracker(laterTracker)); },
                   "other", ongoing))
                  .isNone());
  promise->Complete(5);
  EXPECT_EQ(0, ongoing->value()->Count());
  laterTracker->Dispose();
}

TEST_F(UIButtonTest, ATemplatedButtonKeepsItsStateElementsAndEveryCopyOwnsItsOwn) {
  // Must come before the template is loaded: the registry turns the "$type" text of each stored
  // element into an object of this class.
  Engine::TypeRegistry<StateToggleBaseUntyped::IElementBase>::current().Register<RecordingElement>(
      "UiTests.RecordingElement");
  // Loaded below as "Buttons/Play", without the Resources folder and the .template.json ending.
  // The "ref" value 2 in the second component points to the object with that id, the button.
  Engine::Content::current().AddFile("Resources/Buttons/Play.template.json", R"({"format": 1, "objects": [
    {"id": 1, "name": "Play", "components": [
      {"id": 2, "type": "Quillon.Services.Utils.Ui.UIButton", "fields": {
        "_states": {"_duration": 0.3, "_elements": [{"$type": "UiTests.RecordingElement", "label": "tint"},
                                                    {"$type": "UiTests.RecordingElement", "label": "icon"}]},
        "_onClick": {"_actions": []}}},
      {"id": 3, "type": "Quillon.Services.Utils.Ui.UIButtonWithText", "fields": {"_button": {"ref": 2}}}]}]})");
  auto* original = Engine::Resources::Load<Engine::GameObject>("Buttons/Play");
  ASSERT_NE(nullptr, original);
  auto* copy = Engine::Instantiate(original, canvas->transform());
  auto* button = copy->GetComponent<UIButton>();
  ASSERT_NE(nullptr, button);
  EXPECT_FLOAT_EQ(0.3f, button->_states._duration);
  ASSERT_EQ(2, button->_states.numberOfElements());
  // Elements are held through their base type, so the cast also checks that the stored type name
  // produced a RecordingElement; it gives null for another class.
  auto icon = std::dynamic_pointer_cast<RecordingElement>(button->_states._elements[1]);
  ASSERT_NE(nullptr, icon);
  EXPECT_EQ("icon", icon->label);
  EXPECT_NE(original->GetComponent<UIButton>()->_states._elements[1], icon) << "the copy has elements of its own";
  button->_states.BeforeAccesingElementsOdDrawingThatField(false);
  EXPECT_EQ(7u, icon->lists.back().size()) << "one slot per visual state";
  // The reference in the template must lead to the copy's button and not to the original's,
  // otherwise a copy would control the object it was made from.
  EXPECT_EQ(button, copy->GetComponent<UIButtonWithText>()->button().get());
  EXPECT_FALSE(copy->GetComponent<UIButtonWithText>()->text());
}

TEST_F(UIButtonTest, ATemplatedButtonsStoredClickActionsCanPlayAUiSound) {
  auto clip = std::make_shared<Engine::AudioClip>("Click", 0.5f, 44100, 1, 22050);
  // The asset is added under the path that the template's _audioClip names, before that template
  // is loaded.
  Engine::Resources::provider().AddAsset("Sounds/Click", clip);
  Engine::Content::current().AddFile("Resources/Buttons/Sound.template.json", R"({"format": 1, "objects": [
    {"id": 1, "name": "Sound", "components": [
      {"id": 2, "type": "Quillon.Services.Utils.Ui.UIButton", "fields": {"_onClick": {"_actions": [
        {"$type": "IAction.PlayUiSound", "_audioClip": {"asset": "Sounds/Click"}, "_volume": 0.25}]}}}]}]})");
  auto* button = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Buttons/Sound"), canvas->transform())
                     ->GetComponent<UIButton>();
  ASSERT_NE(nullptr, button);
  EXPECT_TRUE(button->_onClick.hasActions());
  Engine::PointerEventData click;
  // An event with its default button counts as a primary click, so the stored action runs inside
  // this call. The sound is then found, without a step, on an object named after the clip.
  button->OnPointerClick(click);
  Engine::GameObject* sound = Engine::GameObject::Find("Click");
  ASSERT_NE(nullptr, sound);
  auto* source = sound->GetComponent<Engine::AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(0.25f, source->volume);
  EXPECT_EQ(clip.get(), source->clip.get());
  // The written JSON has to carry the concrete type name, since the action list holds different
  // classes behind one interface.
  EXPECT_NE(std::string::npos, Engine::JsonUtility::ToJson(button->_onClick).find(R"("$type":"IAction.PlayUiSound")"));
}

}  // namespace
}  // namespace UiTests
