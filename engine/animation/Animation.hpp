#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.hpp"
#include "engine/animation/Playback.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {

// The legacy clip player: named states of clips, played one at a time or cross-faded. Nothing is
// posed. In phase 7 each playing state's time advances by the scaled delta time × its speed, the
// clip events crossed call their methods on this object by name, a Once (or Default) state stops and
// rewinds at its end, Loop and PingPong go on, ClampForever keeps playing at the end; fades move the
// weights. A disabled component does not advance. The states come from `clip` and `clips` on first
// use.
class Animation final : public Behaviour, public IAdvancing {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Animation";

  // The default clip, played by Play() and, with playAutomatically, on enable.
  AnimationClip* clip() const { return clip_.get(); }
  void set_clip(AnimationClip* clip);
  bool playAutomatically() const { return playAutomatically_; }
  void set_playAutomatically(bool value) { playAutomatically_ = value; }
  // For states whose own and clip's wrap modes are Default.
  WrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }

  // A state of the clip under the name; an existing state of that name takes the clip instead.
  void AddClip(AnimationClip* clip, std::string_view newName);
  // Removes every state of the clip, or the state of the name.
  void RemoveClip(AnimationClip* clip);
  void RemoveClip(std::string_view clipName);
  // Null when no state has the name.
  AnimationClip* GetClip(std::string_view name);
  int32_t GetClipCount();
  // The state of the name; null when there is none.
  std::shared_ptr<AnimationState> operator[](std::string_view name);
  // Every state in the order they were added.
  const std::vector<std::shared_ptr<AnimationState>>& states();

  // Plays the default clip's state; false when there is none.
  bool Play();
  // Stops the other states and plays this one at full weight; a state that plays already keeps its
  // time. False (with a console warning) for an unknown name.
  bool Play(std::string_view name);
  // Fades this state in and every other playing state out over fadeLength seconds; a state faded out
  // stops and rewinds. A state that does not play starts at time 0.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Every state stops and rewinds.
  void Stop();
  void Stop(std::string_view name);
  // Applies the current state to the object; nothing is posed in the headless engine.
  void Sample();
  bool IsPlaying(std::string_view name);
  bool isPlaying();

  void VisitFields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance(int64_t dtNs) override;

 private:
  void EnsureStates();
  AnimationState* Find(std::string_view name);
  WrapMode WrapOf(const AnimationState& state) const;
  static void Halt(AnimationState& state);
  static void FadeTo(AnimationState& state, float target, float fadeLength);
  void AdvanceState(AnimationState& state, int64_t dtNs);

  Handle<AnimationClip> clip_;
  std::vector<Handle<AnimationClip>> clips_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<std::shared_ptr<AnimationState>> states_;
  bool statesMade_ = false;
};

}  // namespace Engine
