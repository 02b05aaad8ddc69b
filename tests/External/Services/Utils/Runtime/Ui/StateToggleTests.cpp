/*
 * The toggle's own rules are tested with elements that only record the calls they get, so timing
 * and order can be read as text. In a log, "start" is the capture of a starting value and "0.20>1"
 * an update at fraction 0.2 towards serialized index 1. A change comes from a manual blend that
 * the caller steps, a self-driven blend tied to a tracker, or an instant switch. Tests clear the
 * log between phases, because it otherwise keeps growing. Later tests cover editing, asset states
 * and storage.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleAssetObjectOpt.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleBool.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleEnum.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleString.hpp"
#include "engine/animation/Gui.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/RecordingElement.hpp"

namespace UiTests {

// The numbers matter: they appear in the logs after the ">" sign, so 2 stands for Held.
enum class Look : int32_t { Calm = 0, Hover = 1, Held = 2 };
// The values are declared out of order and with a gap, so that sorting by value and indices above
// the number of states are both put to the test.
enum class Gap : int32_t { B = 5, A = 0 };

}  // namespace UiTests

// A specialization has to be visible before the toggle templates first use it and cannot be
// written inside UiTests, which is why that namespace is closed and opened again around it.
template <>
struct Support::EnumTraits<UiTests::Look> {
  static constexpr std::string_view fullName = "UiTests.Look";
  static constexpr std::array<std::pair<UiTests::Look, std::string_view>, 3> members{
      {{UiTests::Look::Calm, "Calm"}, {UiTests::Look::Hover, "Hover"}, {UiTests::Look::Held, "Held"}}};
};
template <>
struct Support::EnumTraits<UiTests::Gap> {
  static constexpr std::string_view fullName = "UiTests.Gap";
  // The members are given in declaration order, B before A, so the ascending order expected later
  // must come from the toggle.
  static constexpr std::array<std::pair<UiTests::Gap, std::string_view>, 2> members{
      {{UiTests::Gap::B, "B"}, {UiTests::Gap::A, "A"}}};
};

namespace UiTests {
namespace {

using Fablet::core::reactive::DisposableTracker;

// The smallest asset type a toggle can hold states of: it adds only the identity that the type
// system asks for.
class Picture : public Engine::AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "UiTests", typeName = "Picture";
  const Support::Type& GetType() const override { return Support::TypeOf<Picture>(); }
};

using Variant = StateToggleAssetObjectOpt<Picture>::Variant;

// The fixture owns the recording elements and toggles merely share them, so the logs can still be
// read after a toggle is gone.
class StateToggleTest : public Engine::Testing::WorldTest {
 protected:
  // A toggle over Look with two recording elements.
  StateToggleEnum<Look> MakeToggle(float duration = 0.1f) {
    // Both elements come in a fixed order, which lets a test make the first one fail and see
    // whether the second is still reached.
    StateToggleEnum<Look> toggle;
    toggle._duration = duration;
    toggle._elements = {first, second};
    return toggle;
  }
  // Steps to game time 10.0 (500 frames of 0.02 s).
  void StepToTen() {
    // Starting at a time other than 0 shows that the fraction is measured from the start of the
    // blend and not from the game clock.
    StepFrames(500);
    ASSERT_FLOAT_EQ(10.0f, Engine::Time::time());
  }

  std::shared_ptr<RecordingElement> first = std::make_shared<RecordingElement>();
  std::shared_ptr<RecordingElement> second = std::make_shared<RecordingElement>();
};

TEST_F(StateToggleTest, AManualBlendDrivesTheElapsedFractionAndRestsAtItsEnd) {
  StepToTen();
  auto toggle = MakeToggle();
  // The start is captured and the fraction 0 applied within this call, before any frame has
  // passed.
  toggle.DoTransitionManualUpdate(Look::Hover);
  EXPECT_EQ("start; 0.00>1", first->Log());
  EXPECT_EQ(first->Log(), second->Log()) << "every element, in list order";
  first->calls.clear();

  // Half of the 0.1 duration gives the fraction 0.50. Update returns true while more steps are due
  // and false from the step that reaches 1.
  Step(0.05f);
  EXPECT_TRUE(toggle.Update());
  Step(0.05f);
  EXPECT_FALSE(toggle.Update()) << "the step that reaches the end ends the blend";
  EXPECT_EQ("0.50>1; 1.00>1", first->Log());
  first->calls.clear();
  EXPECT_FALSE(toggle.Update());
  EXPECT_EQ("", first->Log()) << "a resting toggle drives nothing";
  EXPECT_EQ(Look::Hover, toggle.currentState().unsafeGet());
}

// A duration of 0 leads straight to fraction 1, with no step at 0 and no division by the duration.
// The start is still captured, and the later Update finds nothing to do.
TEST_F(StateToggleTest, AZeroDurationBlendAppliesTheDestinationOnceAndRests) {
  auto toggle = MakeToggle(0);
  toggle.DoTransitionManualUpdate(Look::Held);
  EXPECT_EQ("start; 1.00>2", first->Log());
  first->calls.clear();
  EXPECT_FALSE(toggle.Update());
  EXPECT_EQ("", first->Log());
}

TEST_F(StateToggleTest, ASelfDrivenBlendIsSteppedEveryFrameUntilItsEnd) {
  auto toggle = MakeToggle();
  auto tracker = DisposableTracker::New();
  EXPECT_TRUE(toggle.currentState().isNone());
  toggle.DoTransition(Look::Hover, tracker);
  EXPECT_EQ("start; 0.00>1; 0.00>1", first->Log()) << "driven twice on the start frame";
  EXPECT_EQ(Look::Hover, toggle.currentState().unsafeGet());
  first->calls.clear();

  // Eight frames are run but just five steps are logged, as 0.1 divided by 0.02 is 5. The extra
  // frames prove that the routine ends by itself.
  StepFrames(8);
  EXPECT_EQ("0.20>1; 0.40>1; 0.60>1; 0.80>1; 1.00>1", first->Log());
  first->calls.clear();
  toggle.DoTransition(Look::Hover, tracker);
  EXPECT_EQ("", first->Log()) << "a toggle resting in the target is left alone";
  tracker->Dispose();
}

// Disposing after one frame leaves the elements at fraction 0.2, although the toggle already names
// Held as its state. Nobody finishes the blend, so the state alone does not tell what is on
// screen.
TEST_F(StateToggleTest, DisposingTheTrackerStopsTheBlendWhereItIs) {
  auto toggle = MakeToggle();
  auto tracker = DisposableTracker::New();
  toggle.DoTransition(Look::Held, tracker);
  Step();
  tracker->Dispose();
  first->calls.clear();
  StepFrames(10);
  EXPECT_EQ("", first->Log());
  EXPECT_EQ(Look::Held, toggle.currentState().unsafeGet()) << "the state still reports the destination";
  // The update is applied twice because the toggle still counts as being in a blend towards
  // another state.
  toggle.SetInstant(Look::Calm);
  EXPECT_EQ("1.00>0; 1.00>0", first->Log()) << "the stopped blend is cut short like a running one";
}

TEST_F(StateToggleTest, ANewTargetMidwayRestartsFromTheValuesReached) {
  auto toggle = MakeToggle();
  auto tracker = DisposableTracker::New();
  toggle.DoTransition(Look::Hover, tracker);
  // Two frames bring the first blend to 0.4. The new call captures a fresh start there, so the
  // values go on from where they are instead of jumping back.
  StepFrames(2);
  first->calls.clear();
  toggle.DoTransition(Look::Held, tracker);
  EXPECT_EQ("start; 0.00>2; 0.00>2", first->Log());
  first->calls.clear();
  // Had the first routine survived, its steps towards 1 would be mixed in with these.
  StepFrames(6);
  EXPECT_EQ("0.20>2; 0.40>2; 0.60>2; 0.80>2; 1.00>2", first->Log()) << "one routine only: the first was stopped";
  tracker->Dispose();
}

// At rest, an instant switch to the same state does nothing unless forced. Cutting a blend short
// applies the target once if the blend was heading there and twice if it was heading elsewhere. No
// row logs a "start", since there is nothing to blend from.
TEST_F(StateToggleTest, SetInstantAppliesOnceOrTwiceAndNeverCapturesAStart) {
  struct Case {
    const char* name;
    bool blendTowardHover;
    Look target;
    bool force;
    const char* log;
  };
  for (const Case& c : {Case{"resting, same state", false, Look::Hover, false, ""},
                        Case{"resting, same state, forced", false, Look::Hover, true, "1.00>1"},
                        Case{"resting, other state", false, Look::Held, false, "1.00>2"},
                        Case{"blending toward it", true, Look::Hover, false, "1.00>1"},
                        Case{"blending elsewhere", true, Look::Held, false, "1.00>2; 1.00>2"}}) {
    auto toggle = MakeToggle();
    auto tracker = DisposableTracker::New();
    if (c.blendTowardHover)
      toggle.DoTransition(Look::Hover, tracker);
    else
      toggle.SetInstant(Look::Hover);
    first->calls.clear();
    toggle.SetInstant(c.target, c.force);
    EXPECT_EQ(c.log, first->Log()) << c.name;
    first->calls.clear();
    // Three frames are fewer than the five of a full blend, so a routine that was still running
    // would show up in the log.
    StepFrames(3);
    EXPECT_EQ("", first->Log()) << c.name << ": no blend runs afterwards";
    EXPECT_EQ(c.target, toggle.currentState().unsafeGet()) << c.name;
    tracker->Dispose();
  }
}

// The state is set before the elements are driven, so after an exception the toggle reports Held
// although the second element never heard of it. A null entry also throws, and is not skipped.
TEST_F(StateToggleTest, AFailingElementStopsThePassAndLeavesTheStateAsSet) {
  auto toggle = MakeToggle();
  first->failOnUpdate = true;
  EXPECT_THROW(toggle.SetInstant(Look::Held), Support::InvalidOperationException);
  EXPECT_EQ("", second->Log()) << "the elements after the failing one are not driven";
  EXPECT_EQ(Look::Held, toggle.currentState().unsafeGet());
  toggle._elements.push_back(nullptr);
  first->failOnUpdate = false;
  EXPECT_THROW(toggle.SetInstant(Look::Calm), Support::NullReferenceException);
}

TEST_F(StateToggleTest, TheDiagnosticObjectIsTheFirstLiveTarget) {
  auto toggle = MakeToggle();
  EXPECT_FALSE(toggle.maybeEngineObjectForThisStateToggle()) << "no element has a target";
  auto* gone = Engine::GameObject::Create("Gone");
  auto* kept = Engine::GameObject::Create("Kept");
  first->target = gone;
  second->target = kept;
  // The first element's target is destroyed after it was assigned. The search must pass over it to
  // the next live one and not return a dead object.
  Engine::Object::DestroyImmediate(gone);
  EXPECT_EQ(kept, toggle.maybeEngineObjectForThisStateToggle().get());
  EXPECT_FALSE(StateToggleBool().maybeEngineObjectForThisStateToggle()) << "no elements";
}

// The tracker is still active when the toggle leaves its scope, so it is the toggle's end that
// stops the stepping and not a disposal.
TEST_F(StateToggleTest, ABlendWhoseToggleIsGoneStopsStepping) {
  auto tracker = DisposableTracker::New();
  {
    auto toggle = MakeToggle();
    toggle.DoTransition(Look::Hover, tracker);
  }
  first->calls.clear();
  StepFrames(3);
  EXPECT_EQ("", first->Log());
  tracker->Dispose();
}

TEST_F(StateToggleTest, TheEditingHookListsEveryStateAndHandsTheListToEachElement) {
  using List = std::vector<std::pair<std::string, int32_t>>;
  StateToggleBool boolToggle;
  boolToggle._elements = {first};
  boolToggle.BeforeAccesingElementsOdDrawingThatField(false);
  // A list entry pairs the display name with the serialized index. The order is that of the
  // states, so Yes with index 1 comes before No with index 0.
  EXPECT_EQ((List{{"Yes", 1}, {"No", 0}}), first->lists.back());
  EXPECT_EQ(0, boolToggle.SerializedIndex(false));

  StateToggleEnum<Gap> gapToggle;
  gapToggle._elements = {first, second};
  gapToggle.BeforeAccesingElementsOdDrawingThatField(false);
  EXPECT_EQ((List{{"A", 0}, {"B", 5}}), first->lists.back()) << "ascending by value; six slots for index 5";
  EXPECT_EQ(first->lists.back(), second->lists.back());
  EXPECT_EQ((std::vector<Gap>{Gap::A, Gap::B}), gapToggle.values());

  StateToggleString strings;
  strings._elements = {second};
  strings.BeforeAccesingElementsOdDrawingThatField(false);
  // The one list recorded here is left over from the enum toggle above; an empty set of variants
  // adds none.
  EXPECT_EQ(1u, second->lists.size()) << "no states: the elements are left untouched";
  // A repeated variant stays in the list but shares the index of its first occurrence, so both
  // "on" entries carry 0. An unknown string gives -1.
  strings._variants = {"on", "off", "on"};
  EXPECT_EQ(0, strings.SerializedIndex("on"));
  EXPECT_EQ(1, strings.SerializedIndex("off"));
  EXPECT_EQ(-1, strings.SerializedIndex("x"));
  strings.BeforeAccesingElementsOdDrawingThatField(false);
  EXPECT_EQ((List{{"on", 0}, {"off", 1}, {"on", 0}}), second->lists.back());
  EXPECT_EQ(second->lists.back(), StateToggleString::_enumValues()) << "the scratch list of the state type";
}

TEST_F(StateToggleTest, ThePreviewButtonsShowAStateWithoutChangingTheToggle) {
  StateToggleBool toggle;
  toggle._elements = {first};
  // The press is set up before the hook runs, because the hook draws the buttons and reacts to the
  // press in the same call.
  Engine::Gui::PressButton("Test: No");
  toggle.BeforeAccesingElementsOdDrawingThatField(true);
  EXPECT_EQ((std::vector<std::string>{"Test: Yes", "Test: No"}), Engine::Gui::buttons());
  // The preview drives the elements straight to index 0 without recording a state, so the toggle
  // still reports none.
  EXPECT_EQ("1.00>0", first->Log());
  EXPECT_TRUE(toggle.currentState().isNone());
}

TEST_F(StateToggleTest, AssetStatesAreIndexedByTheObjectTheyHold) {
  auto picture = std::make_shared<Picture>();
  picture->set_name("Sun");
  auto destroyed = std::make_shared<Picture>();
  StateToggleAssetObjectOpt<Picture> toggle;
  toggle._variants = {Variant(), Variant(Engine::Handle<Picture>(picture.get())),
                      Variant(Engine::Handle<Picture>(destroyed.get()))};
  // The asset is destroyed after the variants were made, which leaves a handle to a dead object.
  // The shared pointer keeps the memory itself alive.
  Engine::Object::DestroyImmediate(destroyed.get());
  EXPECT_EQ("none", toggle.DisplayName(toggle._variants[0]));
  EXPECT_EQ("Sun", toggle.DisplayName(toggle._variants[1]));
  // The empty option and a dead asset have different names, "none" and "null", yet count as equal
  // when the index is looked up. The search returns the first match, so the third variant gets
  // index 0.
  EXPECT_EQ("null", toggle.DisplayName(toggle._variants[2]));
  EXPECT_EQ(0, toggle.SerializedIndex(toggle._variants[2])) << "a destroyed asset equals the empty option";
  // A newly made variant over the same picture is found at 1, so the comparison goes by the object
  // held and not by the variant. A picture outside the list gives -1.
  EXPECT_EQ(1, toggle.SerializedIndex(Variant(Engine::Handle<Picture>(picture.get()))));
  auto other = std::make_shared<Picture>();
  EXPECT_EQ(-1, toggle.SerializedIndex(Variant(Engine::Handle<Picture>(other.get()))));
}

TEST_F(StateToggleTest, AStoredToggleKeepsItsDurationElementKindsAndVariants) {
  // The kind must be registered before the JSON is read, as "$type" is looked up by this name to
  // create the element.
  Engine::TypeRegistry<StateToggleBaseUntyped::IElementBase>::current().Register<RecordingElement>(
      "UiTests.RecordingElement");
  StateToggleString toggle;
  Engine::JsonUtility::FromJsonOverwrite(
      R"({"_duration": 0.25, "_elements": [{"$type": "UiTests.RecordingElement", "label": "glow"}],
          "_variants": ["on", "off"]})",
      toggle);
  EXPECT_FLOAT_EQ(0.25f, toggle._duration);
  ASSERT_EQ(1, toggle.numberOfElements());
  auto element = std::dynamic_pointer_cast<RecordingElement>(toggle._elements[0]);
  ASSERT_NE(nullptr, element);
  EXPECT_EQ("glow", element->label);
  EXPECT_EQ((std::vector<std::string>{"on", "off"}), toggle.values());
  // Writing has to put the kind's name back next to the element, or the stored text could not be
  // read into the same type again.
  EXPECT_NE(std::string::npos, Engine::JsonUtility::ToJson(toggle).find("\"$type\":\"UiTests.RecordingElement\""));
}

}  // namespace
}  // namespace UiTests
