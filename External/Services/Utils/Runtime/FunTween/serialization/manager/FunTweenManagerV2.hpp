#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTime.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/SerializedTweenTimelineV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/StoredTweenManagerSettings.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Behaviour.hpp"
#include "support/EnumTraits.hpp"

namespace Engine {
class Transform;
}

namespace Fablet::engine::Tween::fun_tween::serialization::manager {

// The scene component that plays one designer-made timeline through a tween manager made on first use,
// driven by named actions; with OnEnable it restarts the timeline on every enable and, when disabled,
// stops it and sets every element to its end at the end of that frame (unless enabled or disabled
// again first). Main thread only.
class FunTweenManagerV2 : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.manager",
                                    typeName = "FunTweenManagerV2";

  enum class AutoPlayMode : int32_t { None = 0, OnEnable = 1 };
  enum class Action : uint8_t {
    PlayForwards = 0,
    PlayBackwards = 1,
    ResumeForwards = 2,
    ResumeBackwards = 3,
    Resume = 4,
    Stop = 5,
    Reverse = 6,
    Rewind = 7,
    RewindWithEffectsForRelative = 8,
    ApplyZeroState = 9,
    ApplyMaxDurationState = 10,
    StopAndRewind = 11,
    StopAndResetToStart = 12,
    StopAndResetToEnd = 13,
    NotUsed = 14,
    ResetToStartAndPlayForwards = 15,
  };

  // Inspector switches, per engine context.
  static bool& showDeveloperSettings();
  static bool& timelineEditorIsOpen();
  static bool showTimeline() { return showDeveloperSettings() && !timelineEditorIsOpen(); }

  // The runtime manager, made on first use and kept.
  const std::shared_ptr<TweenManager>& manager();
  // Performs the action on the manager; nothing once destroyed; an undefined value throws.
  void Run(Action action);
  // The editor's preview on the built timeline (reset to the start or the end, or nothing); nothing
  // once destroyed; an undefined value throws.
  void RunEditMode(Action action);

  SerializedTweenTimelineV2& serializedTimeline() { return _timeline; }
  // The built runtime timeline, with this component as the parent.
  std::shared_ptr<TweenTimeline> timeline() { return _timeline.timeline(this); }
  const TweenManager::Loop& looping() const { return _looping; }
  // "Star < Row < Root"
  std::string title() const;
  // The names from the given object up to its root, joined by " < "; empty for null.
  static std::string getSceneObjectPath(const Engine::Transform* transform);
  // The editor's slider over the timeline built without a parent: time passed as a fraction of the
  // duration (0 for duration 0); writing moves it there with effects for relative tweens.
  float setPercentageEditor();
  void set_setPercentageEditor(float value);
  // Forgets the manager (without stopping it) and the built timeline; the next use rebuilds both.
  void recreate();
  // Disposes the manager when one exists.
  void Dispose();

  void VisitFields(Engine::FieldVisitor& v) override;

  TweenTime _time = TweenTime::OnUpdate;
  TweenManager::Loop _looping = TweenManager::Loop::single;
  AutoPlayMode _autoPlayMode = AutoPlayMode::None;

 protected:
  void Awake() override { awakeCalled = true; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Dispose(); }

 private:
  static Engine::Task<void> ResetToEndAtFrameEnd(Engine::Handle<FunTweenManagerV2> self, int32_t version);
  void ResetToEndIfStillDisabled(int32_t version);

  SerializedTweenTimelineV2 _timeline;
  bool awakeCalled = false;
  int32_t resetToEndOnDisableVersion = 0;
  std::shared_ptr<TweenManager> _manager;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::manager

template <>
struct Support::EnumTraits<Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2::AutoPlayMode> {
  using E = Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2::AutoPlayMode;
  static constexpr std::string_view fullName =
      "Fablet.engine.Tween.fun_tween.serialization.manager.FunTweenManagerV2+AutoPlayMode";
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{
      {{E::None, "None"}, {E::OnEnable, "OnEnable"}}};
};

template <>
struct Support::EnumTraits<Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2::Action> {
  using E = Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2::Action;
  static constexpr std::string_view fullName =
      "Fablet.engine.Tween.fun_tween.serialization.manager.FunTweenManagerV2+Action";
  static constexpr std::array<std::pair<E, std::string_view>, 16> members{{
      {E::PlayForwards, "PlayForwards"},
      {E::PlayBackwards, "PlayBackwards"},
      {E::ResumeForwards, "ResumeForwards"},
      {E::ResumeBackwards, "ResumeBackwards"},
      {E::Resume, "Resume"},
      {E::Stop, "Stop"},
      {E::Reverse, "Reverse"},
      {E::Rewind, "Rewind"},
      {E::RewindWithEffectsForRelative, "RewindWithEffectsForRelative"},
      {E::ApplyZeroState, "ApplyZeroState"},
      {E::ApplyMaxDurationState, "ApplyMaxDurationState"},
      {E::StopAndRewind, "StopAndRewind"},
      {E::StopAndResetToStart, "StopAndResetToStart"},
      {E::StopAndResetToEnd, "StopAndResetToEnd"},
      {E::NotUsed, "NotUsed"},
      {E::ResetToStartAndPlayForwards, "ResetToStartAndPlayForwards"},
  }};
};
