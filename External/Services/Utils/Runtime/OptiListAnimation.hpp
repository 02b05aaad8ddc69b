#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/OptiAnimationBase.hpp"
#include "External/Services/Utils/Runtime/OptiListAnimationClip.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "support/Dictionary.hpp"

namespace Engine {
class MessageTable;
}

namespace Quillon::Services::Utils {

// Plays clips by name on a legacy animation component, loading each from the resource template
// "Animations/" + m_FolderName + "/" + name (its OptiListAnimationTemplate's clip) on first use.
// Every Play adds a fresh copy of the clip and cross-fades to it over 0.4 s; the clean-up routine
// "UpdateMethod" then drops each older copy once its state has stopped, and when only a clip without
// length (a pose) is left, samples it and disables the animation component. The copies belong to
// this component: dropped ones are destroyed at once, the rest with it. Main thread only.
class OptiListAnimation final : public OptiAnimationBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "OptiListAnimation";

  Engine::Handle<Engine::Animation> m_Animation;
  std::string m_InitialAnimation;  // played on creation when not empty
  std::string m_FolderName;        // under "Animations/"
  std::vector<OptiListAnimationClip> m_Animations;  // editor data; no operation reads it
  std::vector<Engine::Handle<Engine::AnimationClip>> m_Clips;  // the copies on the component, oldest first
  Support::Dictionary<std::string, Engine::Handle<Engine::AnimationClip>> m_Cache;  // loaded clips by name

  // Plays a copy of the named clip, cross-fading from what shows now; nothing when the clip cannot be
  // loaded. Throws the engine's MissingReferenceError without the animation component.
  void Play(std::string_view name);
  // The cached clip, else the loaded one (then cached); null when the template, its
  // OptiListAnimationTemplate or its clip is missing.
  Engine::AnimationClip* GetClip(std::string_view name);

  static void RegisterMessages(Engine::MessageTable& table);
  // Plays m_InitialAnimation.
  void Awake() override;
  // Keeps only the newest copy and plays it at once.
  void OnEnable() override;
  void OnDisable() override;
  // Destroys the copies it still owns.
  void OnDestroy() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine UpdateMethod();
  // Takes the copy off the component and destroys it.
  void Drop(const Engine::Handle<Engine::AnimationClip>& copy);
  bool IsStatePlaying(const Engine::AnimationClip& copy);
};

}  // namespace Quillon::Services::Utils
