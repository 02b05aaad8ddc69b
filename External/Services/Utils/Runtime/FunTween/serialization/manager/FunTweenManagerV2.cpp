/*
 * Runs one stored timeline as a scene component: named actions and the enable and disable
 * callbacks go through manager(), which makes the tween manager on first use from the timeline
 * that _timeline builds and caches. Run drives that tween manager, while RunEditMode only sets the
 * built timeline to one of its ends. A version counter shared by OnEnable, OnDisable and the
 * end-of-frame task lets a later change void a pending reset. recreate() drops the manager and the
 * cached timeline together, so the next use builds both again.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"

#include "External/Services/Utils/Runtime/FunTween/TweenManagerLifetime.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "engine/async/Waits.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::manager {

using Quillon::Services::Functional::Option;

namespace {
void ResetToStart(const std::shared_ptr<ITweenTimeline>& timeline) {
  TweenTimeLineExts::resetAllElementsToStart(timeline);
}
void ResetToEnd(const std::shared_ptr<ITweenTimeline>& timeline) { TweenTimeLineExts::resetAllElementsToEnd(timeline); }
}  // namespace

bool& FunTweenManagerV2::showDeveloperSettings() {
  static Engine::PerEngine<bool> flag;
  return *flag;
}

bool& FunTweenManagerV2::timelineEditorIsOpen() {
  static Engine::PerEngine<bool> flag;
  return *flag;
}

const std::shared_ptr<TweenManager>& FunTweenManagerV2::manager() {
  if (_manager) return _manager;
  Option<Engine::Handle<Engine::Component>> parent;
  // Once Awake has run, OnDestroy does the disposal, so no tracker is added and parent stays
  // empty.
  if (Engine::Application::isPlaying() && !awakeCalled) {
    // Made before the component woke: nothing else would dispose it when the object goes.
    parent = Option<Engine::Handle<Engine::Component>>::Some(Engine::Handle<Engine::Component>(this));
    Fablet::core::reactive::TrackerExts::Track(
        Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(
            Engine::Handle<Engine::GameObject>(gameObject())),
        [self = Engine::Handle<FunTweenManagerV2>(this)] {
          // The component can be gone before its object is, so the tracker holds a handle and
          // checks it instead of keeping a raw this.
          if (self.alive()) self->Dispose();
        });
    // Marks the tracker as added, so a manager made again after recreate() does not add a second
    // one.
    awakeCalled = true;
  }
  // If building the timeline throws, _manager stays null and the next call tries the build again.
  _manager = TweenManager::New(_timeline.timeline(this), TweenManagerLifetime::unbounded(), _time, _looping,
                               Engine::Handle<Engine::GameObject>(gameObject()), parent);
  return _manager;
}

// Every defined action but NotUsed goes through manager(), so even Stop makes the manager and
// builds the timeline when there are none yet.
void FunTweenManagerV2::Run(Action action) {
  if (!Engine::Handle<FunTweenManagerV2>(this).alive()) return;
  switch (action) {
    case Action::PlayForwards: manager()->play(true); return;
    case Action::PlayBackwards: manager()->play(false); return;
    case Action::ResumeForwards: manager()->resume(true); return;
    case Action::ResumeBackwards: manager()->resume(false); return;
    case Action::Resume: manager()->resume(); return;
    case Action::Stop: manager()->stop(); return;
    case Action::Reverse: manager()->reverse(); return;
    case Action::Rewind: manager()->rewind(false); return;
    case Action::RewindWithEffectsForRelative: manager()->rewind(true); return;
    case Action::ApplyZeroState: manager()->timeline()->applyStateAt(0); return;
    case Action::ApplyMaxDurationState: {
      const auto& timeline = manager()->timeline();
      timeline->applyStateAt(timeline->duration());
      return;
    }
    case Action::StopAndRewind: manager()->stop()->rewind(false); return;
    // stop() hands back the manager for chaining; it runs before the reset so that a playing
    // manager does not move the elements again afterwards.
    case Action::StopAndResetToStart: ResetToStart(manager()->stop()->timeline()); return;
    case Action::StopAndResetToEnd: ResetToEnd(manager()->stop()->timeline()); return;
    case Action::NotUsed: return;
    case Action::ResetToStartAndPlayForwards:
      ResetToStart(manager()->stop()->timeline());
      manager()->play(true);
      return;
  }
  // Each case returns, so only a value outside the enumerators gets here, for instance 16 cast to
  // Action.
  throw Support::ExhaustiveMatchException(Support::Text(action));
}

// Reduces each action to a still picture: forward actions and Resume show the end, backward ones
// and rewinds the start. It uses timeline() rather than manager(), so a preview makes no tween
// manager.
void FunTweenManagerV2::RunEditMode(Action action) {
  if (!Engine::Handle<FunTweenManagerV2>(this).alive()) return;
  switch (action) {
    case Action::PlayForwards:
    case Action::ResumeForwards:
    case Action::Resume:
    case Action::ApplyMaxDurationState:
    case Action::StopAndResetToEnd:
    case Action::ResetToStartAndPlayForwards: ResetToEnd(timeline()); return;
    case Action::PlayBackwards:
    case Action::ResumeBackwards:
    case Action::Rewind:
    case Action::RewindWithEffectsForRelative:
    case Action::ApplyZeroState:
    case Action::StopAndRewind:
    case Action::StopAndResetToStart: ResetToStart(timeline()); return;
    // These name no particular end of the timeline, so the elements stay as they are.
    case Action::Stop:
    case Action::Reverse:
    case Action::NotUsed: return;
  }
  throw Support::ExhaustiveMatchException(Support::Text(action));
}

std::string FunTweenManagerV2::title() const { return getSceneObjectPath(transform()); }

std::string FunTweenManagerV2::getSceneObjectPath(const Engine::Transform* transform) {
  std::string path;
  for (const Engine::Transform* t = transform; t; t = t->parent()) {
    if (!path.empty()) path += " < ";
    path += t->name();
  }
  return path;
}

// The null parent only changes error text to "Parent=none"; a timeline already cached by
// timeline(this) is the one returned here too.
float FunTweenManagerV2::setPercentageEditor() { return _timeline.timeline(nullptr)->timePassedPercentage(); }

void FunTweenManagerV2::set_setPercentageEditor(float value) {
  auto built = _timeline.timeline(nullptr);
  // The value is a fraction and is not clamped here: 0.25 on a 4 s timeline moves it to 1 s.
  built->setTimePassed(value * built->duration(), true);
}

void FunTweenManagerV2::recreate() {
  // Both must go: the manager was made with the old timeline and would keep playing it if only the
  // cache were cleared.
  _manager = nullptr;
  _timeline.invalidate();
}

void FunTweenManagerV2::Dispose() {
  // Tests the field instead of calling manager(), which would build a manager merely to dispose
  // it.
  if (_manager) _manager->Dispose();
}

void FunTweenManagerV2::VisitFields(Engine::FieldVisitor& v) {
  v("_time", _time);
  v("_looping", _looping);
  v("_autoPlayMode", _autoPlayMode);
  v("_timeline", _timeline);
}

void FunTweenManagerV2::OnEnable() {
  // Counted before the mode check, so enabling in either mode voids a reset still waiting from an
  // earlier disable.
  ++resetToEndOnDisableVersion;
  if (_autoPlayMode != AutoPlayMode::OnEnable) return;
  ResetToStart(manager()->timeline());
  manager()->play(true);
}

void FunTweenManagerV2::OnDisable() {
  if (_autoPlayMode != AutoPlayMode::OnEnable || isPendingDestroy()) return;
  manager()->stop();
  // If this raises the counter to 2, the task carries 2; enabling again in the same frame makes it
  // 3, and the task then finds a mismatch and leaves the restarted timeline alone.
  const int32_t version = ++resetToEndOnDisableVersion;
  ResetToEndAtFrameEnd(Engine::Handle<FunTweenManagerV2>(this), version).Forget();
}

// Static and given a handle because the component may be destroyed while the coroutine is
// suspended; the handle is checked before any member is touched.
Engine::Task<void> FunTweenManagerV2::ResetToEndAtFrameEnd(Engine::Handle<FunTweenManagerV2> self, int32_t version) {
  co_await Engine::Async::Yield(Engine::Async::Phase::PostLateUpdate);
  if (self.alive()) self->ResetToEndIfStillDisabled(version);
}

void FunTweenManagerV2::ResetToEndIfStillDisabled(int32_t version) {
  // A null _manager means recreate() ran in the meantime; nothing is rebuilt just to be reset.
  if (version != resetToEndOnDisableVersion || isPendingDestroy() || isActiveAndEnabled() || !_manager) return;
  ResetToEnd(_manager->timeline());
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::manager
