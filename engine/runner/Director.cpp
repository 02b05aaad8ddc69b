/*
 * Plays a timed tour of the engine and traces each step. Start sets off three independent strands:
 * the Script routine, the Countdown task and the calls invoked by name. They meet in `emitted`,
 * which Emit raises and Script waits on, and in the lamp post, which Script messages and Finale
 * switches off until Reopen.
 */
#include "engine/runner/Director.hpp"

#include <any>
#include <memory>
#include <string>

#include "engine/async/AsyncErrors.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/async/Timeout.hpp"
#include "engine/async/Waits.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/CustomWait.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/ports/Ports.hpp"
#include "engine/runner/Trace.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

void Report(std::string_view step) { Trace::Event(Support::Format("Director: {0} (time {1:F2})", step, Time::time())); }

// A task on the frame loop: a delay, then a longer wait that a time-out cuts short. The token ends
// both early when the director goes.
Task<void> Countdown(CancellationToken token) {
  co_await Async::Delay(1.0f, Async::Clock::Scaled, Async::Phase::Update, token);
  Report("the task waited 1 s");
  try {
    // The delay of 2 s is longer than the limit of 0.5 s, so the catch branch is the expected end.
    // Only a TimeoutError is caught; any other exception leaves the task.
    co_await Async::WithTimeout(Async::Delay(2.0f, Async::Clock::Scaled, Async::Phase::Update, token), 0.5f);
    Report("the task's wait ended in time");
  } catch (const TimeoutError&) {
    Report("the task's wait timed out after 0.5 s");
  }
}

}  // namespace

// These texts are the ones Start, Finale and CancelInvoke use, so a method renamed here must be
// renamed there too.
void Director::RegisterMessages(MessageTable& table) {
  table.Add("Emit", &Director::Emit);
  table.Add("Finale", &Director::Finale);
  table.Add("Reopen", &Director::Reopen);
}

void Director::VisitFields(FieldVisitor& v) {
  v("lampPost", lampPost);
  v("crate", crate);
  v("sparkTemplate", sparkTemplate);
  v("greeting", greeting);
  v("speaker", speaker);
  v("sparkLayers", sparkLayers);
  v("crateLifetime", crateLifetime);
}

// The demo runs at the frame rate the game's level loader sets.
void Director::Awake() { Time::set_targetFrameRate(50); }

void Director::Start() {
  Console::Log(greeting ? "Demo: " + std::string(greeting->text()) : std::string("Demo: no greeting"), ToString());
  Ports::analytics().LogEvent("demo_start", {{"scene", std::string("Demo")}, {"sparks", int64_t{0}}});
  StartRoutine(Script());
  // Nothing awaits this task, so it is let go with Forget; the token is what ties it to the
  // director's life.
  Countdown(destroyCancellationToken()).Forget();
  // Emit is due at 0.5 s, 1.25 s, 2 s and so on up to 6.5 s, nine calls before the finale at 7 s
  // cancels the rest.
  InvokeRepeating("Emit", 0.5f, 0.75f);
  Invoke("Finale", 7.0f);
  if (crate) {
    Destroy(crate.get(), crateLifetime);
    Report(Support::Format("the crate goes in {0} s", crateLifetime));
  }
}

Routine Director::Script() {
  co_yield nullptr;
  Report("waited a frame");
  co_yield WaitForFixedUpdate();
  Report("waited for a fixed step");
  co_yield WaitForEndOfFrame();
  Report("waited for the end of the frame");
  co_yield WaitForSeconds(0.5f);
  Report("waited 0.5 s");
  co_yield WaitForSecondsRealtime(0.25f);
  Report("waited 0.25 s of real time");
  // The third spark is due 2 s after the start. Without a spark template Emit returns before it
  // counts, and the script stays at this wait.
  co_yield WaitUntil([this] { return emitted >= 3; });
  Report("waited for three sparks");
  // The nested routine is waited for as a whole, so the message below goes out after the annex is
  // unloaded.
  co_yield VisitAnnex();
  // std::any keeps the exact type, so the number is made an int32_t explicitly for the receiver to
  // ask for.
  if (lampPost) lampPost->SendMessage("Pulse", std::any(int32_t{2}));
  Report("the script is over");
}

Routine Director::VisitAnnex() {
  // Additive loading keeps the demo scene, and this director with it.
  co_yield SceneManager::LoadSceneAsync("Annex", LoadSceneMode::Additive);
  Report(Support::Format("the annex is loaded beside {0}", SceneManager::GetActiveScene().name()));
  co_yield WaitForSeconds(1.0f);
  if (GameObject* sign = GameObject::Find("Annex Sign")) sign->SendMessage("Pulse", std::any(int32_t{3}));
  co_yield SceneManager::UnloadSceneAsync("Annex");
  Report(Support::Format("the annex is unloaded; {0} scene loaded", SceneManager::sceneCount()));
}

void Director::Emit() {
  if (!sparkTemplate) return;
  // Uses the count before it is raised below: the first spark appears at x = -2 and the fourth at
  // -0.5.
  Vector3 at(-2.0f + 0.5f * static_cast<float>(emitted), 1.0f, 0.0f);
  GameObject* spark = Instantiate(sparkTemplate.get(), at, Quaternion::identity);
  spark->set_name("Spark " + std::to_string(++emitted));
  // A negative number means there is no layer of that name; the spark then keeps the layer it was
  // created with.
  if (int32_t layer = LayerMask::NameToLayer("Sparks"); layer >= 0) spark->set_layer(layer);
  // The mask holds one bit per layer: a spark on layer 8 is tested against bit value 256.
  bool counts = (sparkLayers.value & (1 << spark->layer())) != 0;
  Report(Support::Format("emitted {0} on the layer \"{1}\"{2}", spark->name(), LayerMask::LayerToName(spark->layer()),
                         counts ? ", a spark layer" : ""));
}

void Director::Finale() {
  // Ends the repetition begun in Start, which would otherwise go on past the finale.
  CancelInvoke("Emit");
  Report(Support::Format("finale after {0} sparks, {1} still rising", emitted,
                         GameObject::FindGameObjectsWithTag("Spark").size()));
  if (lampPost) lampPost->SetActive(false);
  if (speaker) speaker->PlayOneShot(speaker->clip.get(), 0.5f);
  Invoke("Reopen", 1.0f);
}

void Director::Reopen() {
  // Tested again because the lamp post may have been destroyed in the second since the finale.
  if (lampPost) lampPost->SetActive(true);
  Report("the lamp post is back");
}

}  // namespace Engine
