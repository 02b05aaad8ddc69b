/*
 * Checks small utilities on a test World: action lists, the UI sound action, validation
 * categories, flag values and particle helpers. The sound and particle tests create real scene
 * objects and read the result back from their components, stepping time where an effect is
 * delayed. Calls that should complain are preceded by ExpectConsoleError with the exact message.
 * The remaining tests compare plain return values and exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/ActionArray.hpp"
#include "External/Services/Utils/Runtime/Exceptions.hpp"
#include "External/Services/Utils/Runtime/HideFlagsTamo.hpp"
#include "External/Services/Utils/Runtime/IAction.PlayUiSound.hpp"
#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "External/Services/Utils/Runtime/ValidationExts.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystemRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;

class ActionsTest : public Engine::Testing::WorldTest {};

// Appends its id to a log shared by several actions, so the log's order is the order in which they
// ran. It holds a reference, so the log must outlive it.
class Recording final : public IAction {
 public:
  Recording(std::vector<int>& log, int id) : log_(log), id_(id) {}
  void Run() override { log_.push_back(id_); }

 private:
  std::vector<int>& log_;
  int id_;
};

TEST_F(ActionsTest, ActionArrayRunsItsActionsInOrder) {
  ActionArray empty;
  EXPECT_FALSE(empty.hasActions());
  // Running an array without actions is allowed and does nothing.
  empty.Run();
  std::vector<int> log;
  std::vector<std::unique_ptr<IAction>> actions;
  actions.push_back(std::make_unique<Recording>(log, 1));
  actions.push_back(std::make_unique<Recording>(log, 2));
  // The array takes over the actions, so the local vector must not be used for them after this
  // line.
  ActionArray array(std::move(actions));
  EXPECT_TRUE(array.hasActions());
  array.Run();
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

// The clip lasts 88200 samples / 44100 per second = 2 s, so its object should live for 3 s. The
// checks at 2.9 s and 3.1 s enclose that moment without depending on the exact frame.
TEST_F(ActionsTest, PlayUiSoundPlaysOnAnObjectDestroyedOneSecondAfterTheClip) {
  auto clip = std::make_shared<Engine::AudioClip>("Click", 2.0f, 44100, 1, 88200);
  Engine::Resources::provider().AddAsset("Sounds/Click", clip);
  IAction::PlayUiSound action(clip.get(), 0.5f);
  action.Run();
  // The sound's object carries the clip's name, which is how the test finds it. The handle can be
  // tested after the object is destroyed, which a raw pointer could not.
  Engine::Handle<GameObject> object = GameObject::Find("Click");
  ASSERT_TRUE(object);
  auto* source = object->GetComponent<Engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  EXPECT_FLOAT_EQ(source->pitch, 1.0f);
  EXPECT_FALSE(source->loop);
  // A blend of 0 makes the sound flat, so its loudness does not depend on where the object stands.
  EXPECT_EQ(source->spatialBlend, 0.0f);
  StepSeconds(2.9f);
  EXPECT_TRUE(object);
  StepSeconds(0.2f);
  EXPECT_FALSE(object);
}

TEST_F(ActionsTest, PlayUiSoundWithoutAClipLogsAnErrorAndPlaysNothing) {
  ExpectConsoleError("IAction.PlayUiSound: there is no clip to play.");
  IAction::PlayUiSound().Run();
  EXPECT_TRUE(Engine::Object::FindObjectsOfType<Engine::AudioSource>().empty());
}

// Two different limits are tested. Critical_Test shows the stricter one: it is critical by name,
// yet it does not make a build impossible.
TEST_F(ActionsTest, ValidationCategoriesSplitAtTheWarnings) {
  EXPECT_FALSE(ValidationExts::NeedsToBeFixedForReleaseBuild(
      ErrorCategory::Warning_BadReferenceByIdWillWorkButSaveWillRegenIds));
  EXPECT_TRUE(ValidationExts::NeedsToBeFixedForReleaseBuild(ErrorCategory::Critical_Exception));
  EXPECT_TRUE(ValidationExts::NeedsToBeFixedForReleaseBuild(ErrorCategory::TodoForRelease_BadSetupImpactsPerformance));
  EXPECT_FALSE(ValidationExts::NeedsToBeFixedForReleaseBuild(ErrorCategory::Suggestion_ButWeReallyNeedToFixIt));
  EXPECT_TRUE(ValidationExts::ValidationFailedItIsImpossibleToMakeBuild(ErrorCategory::Critical_Exception));
  EXPECT_FALSE(ValidationExts::ValidationFailedItIsImpossibleToMakeBuild(ErrorCategory::Critical_Test));
  // Values on both sides of the enum must throw instead of falling into one of the two answers.
  for (int32_t outside : {-1, 25})
    EXPECT_THROW(ValidationExts::NeedsToBeFixedForReleaseBuild(static_cast<ErrorCategory>(outside)),
                 Support::ExhaustiveMatchException);
  EXPECT_THROW(ValidationExts::ValidationFailedItIsImpossibleToMakeBuild(static_cast<ErrorCategory>(25)),
               Support::ExhaustiveMatchException);
}

// As bits, 20 is 16 + 4 and 29 is 16 + 8 + 4 + 1, so HideAndDontSave contains all of DontSave. The
// exception helper turns the offending value into text and stores it as the parameter name.
TEST_F(ActionsTest, SmallValuesKeepTheirMeaning) {
  EXPECT_EQ(static_cast<int32_t>(HideFlagsTamo::DontSave), 20);
  EXPECT_EQ(static_cast<int32_t>(HideFlagsTamo::HideAndDontSave), 29);
  const Support::ArgumentOutOfRangeException error = Exceptions::argumentOutOfRangeException(42);
  EXPECT_EQ(error.ParamName(), "42");
}

// The root has an emitter and a renderer, Spray has an emitter only, and Hidden has an emitter on
// an inactive object. These differences decide which of them each helper reaches.
TEST_F(ActionsTest, ParticleOperationsChangeTheEmitterSettings) {
  GameObject* root = GameObject::Create("Perfume");
  GameObject* spray = GameObject::Create("Spray", root->transform());
  GameObject* hidden = GameObject::Create("Hidden", root->transform());
  auto* own = root->AddComponent<ParticleSystem>();
  root->AddComponent<Engine::ParticleSystemRenderer>();
  auto* child = spray->AddComponent<ParticleSystem>();
  auto* inactive = hidden->AddComponent<ParticleSystem>();
  hidden->SetActive(false);

  // By default the change also reaches emitters on active children, while the one on the inactive
  // object keeps emitting.
  Misc::EnableEmission(*own, false);
  EXPECT_FALSE(own->emission.enabled);
  EXPECT_FALSE(child->emission.enabled);
  EXPECT_TRUE(inactive->emission.enabled);
  // The last argument limits the change to the emitter itself, so Spray stays off from the call
  // before.
  Misc::EnableEmission(*own, true, false);
  EXPECT_TRUE(own->emission.enabled);
  EXPECT_FALSE(child->emission.enabled);

  Misc::EnableRenderer(*own, false);
  EXPECT_FALSE(Misc::IsEnabledRenderer(*own));
  // Spray has no renderer: the setter and the getter each log their own error, and the getter then
  // answers false.
  ExpectConsoleError("Misc.EnableRenderer: the emitter \"Spray\" has no particle renderer.");
  ExpectConsoleError("Misc.IsEnabledRenderer: the emitter \"Spray\" has no particle renderer.");
  Misc::EnableRenderer(*child, true);
  EXPECT_FALSE(Misc::IsEnabledRenderer(*child));
  Misc::EmitionRateOverTime(*own, 25);
  EXPECT_EQ(own->emission.rateOverTime.constant(), 25.0f);

  Misc::SetStartColor(*own, Engine::Color::red);
  EXPECT_EQ(Misc::GetStartColor(*own), Engine::Color::red);
  // Starts from black and white, so that both ends visibly change. Setting the maximum must keep
  // the red minimum set just before, and the gradient must stay in its two-colour mode.
  own->main.startColor = Engine::MinMaxGradient(Engine::Color::black, Engine::Color::white);
  Misc::SetStartColorMin(*own, Engine::Color::red);
  Misc::SetStartColorMax(*own, Engine::Color::blue);
  EXPECT_EQ(own->main.startColor.mode(), Engine::ParticleSystemGradientMode::TwoColors);
  EXPECT_EQ(own->main.startColor.colorMin(), Engine::Color::red);
  EXPECT_EQ(own->main.startColor.colorMax(), Engine::Color::blue);

  Misc::SetStartSize(*own, 0.5f, 2.0f);
  EXPECT_EQ(own->main.startSize.mode(), Engine::ParticleSystemCurveMode::TwoConstants);
  EXPECT_EQ(own->main.startSize.constantMin(), 0.5f);
  EXPECT_EQ(own->main.startSize.constantMax(), 2.0f);
}

}  // namespace
