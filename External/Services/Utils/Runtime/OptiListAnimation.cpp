/*
 * Cross-fades an animation component between clips that are loaded by name from a resource folder
 * and cached. Play adds a fresh copy of the clip to the end of m_Clips, so the last entry is the
 * current animation and earlier ones are fading out. UpdateMethod then drops the older copies as
 * their states stop, and switches the component off if the one left is a pose. OnEnable cuts
 * straight to the newest copy and starts that routine again.
 */
#include "External/Services/Utils/Runtime/OptiListAnimation.hpp"

#include "External/Services/Utils/Runtime/OptiListAnimationTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Utils {

namespace {

constexpr float kCrossFadeSeconds = 0.4f;
// Clips shorter than this are poses.
constexpr float kPoseLength = 0.0001f;

}  // namespace

void OptiListAnimation::RegisterMessages(Engine::MessageTable& table) {
  // The name must match the string given to StartRoutine in Play and OnEnable.
  table.AddRoutine("UpdateMethod", &OptiListAnimation::UpdateMethod);
}

void OptiListAnimation::VisitFields(Engine::FieldVisitor& v) {
  OptiAnimationBase::VisitFields(v);
  v.Field("m_Animation", m_Animation);
  v.Field("m_InitialAnimation", m_InitialAnimation);
  v.Field("m_FolderName", m_FolderName);
  v.Field("m_Animations", m_Animations);
}

Engine::AnimationClip* OptiListAnimation::GetClip(std::string_view name) {
  const std::string key(name);
  Engine::Handle<Engine::AnimationClip> cached;
  // A cached clip that has since been destroyed fails the handle test and is loaded again.
  if (m_Cache.TryGetValue(key, cached) && cached) return cached.get();
  auto* holder = Engine::Resources::Load<Engine::GameObject>("Animations/" + m_FolderName + "/" + key);
  auto* carrier = holder ? holder->GetComponent<OptiListAnimationTemplate>() : nullptr;
  Engine::AnimationClip* clip = carrier ? carrier->Clip.get() : nullptr;
  // Failed lookups are not cached, so a missing clip is searched for again on the next request.
  if (clip) m_Cache.set_Item(key, clip);
  return clip;
}

void OptiListAnimation::Play(std::string_view name) {
  Engine::AnimationClip* clip = GetClip(name);
  if (!clip) return;
  const bool wasEnabled = m_Animation->enabled();
  m_Animation->set_enabled(true);
  // Restart the pose shown before, so that the cross-fade starts from it.
  if (!wasEnabled && !m_Clips.empty() && m_Clips.back()) {
    m_Animation->Stop();
    m_Animation->Play(m_Clips.back()->name());
  }
  const bool active = gameObject()->activeInHierarchy();
  // No routine is started while the object is inactive, so the old copies are dropped here. This
  // must follow the restart above, which still needs the last one's name.
  if (!active) {
    for (const auto& copy : m_Clips) Drop(copy);
    m_Clips.clear();
  }
  Engine::AnimationClip* copy = Engine::Instantiate(clip);
  // States are looked up by name, so the hash lets the same clip be played twice and fade into its
  // own second copy.
  copy->set_name(std::string(name) + Support::Text(copy->GetHashCode()));
  m_Clips.emplace_back(copy);
  m_Animation->AddClip(copy, copy->name());
  m_Animation->CrossFade(copy->name(), kCrossFadeSeconds);
  if (active) StartRoutine("UpdateMethod");
}

bool OptiListAnimation::IsStatePlaying(const Engine::AnimationClip& copy) {
  auto state = (*m_Animation)[copy.name()];
  return state && state->enabled();
}

void OptiListAnimation::Drop(const Engine::Handle<Engine::AnimationClip>& copy) {
  if (!copy) return;
  // The component may already be gone, but the copy still has to be destroyed.
  if (m_Animation) m_Animation->RemoveClip(copy.get());
  Engine::Object::Destroy(copy.get());
}

Engine::Routine OptiListAnimation::UpdateMethod() {
  while (true) {
    // Runs backwards so that erasing does not shift entries still to be visited. If the last of
    // three is dead, erasing it leaves size 2, and index 1 then counts as the newest and is kept
    // even if it has stopped.
    for (size_t i = m_Clips.size(); i-- > 0;) {
      const Engine::Handle<Engine::AnimationClip> copy = m_Clips[i];
      const bool newest = i + 1 == m_Clips.size();
      if (!copy || (!newest && !IsStatePlaying(*copy))) {
        Drop(copy);
        m_Clips.erase(m_Clips.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    if (m_Clips.size() <= 1) break;
    co_yield nullptr;
  }
  if (m_Clips.size() == 1 && m_Clips[0]->length() < kPoseLength) {
    // Applies the pose before the component goes off; longer clips leave it enabled so that they
    // keep playing.
    m_Animation->Sample();
    m_Animation->set_enabled(false);
  }
}

void OptiListAnimation::Awake() {
  if (!m_InitialAnimation.empty()) Play(m_InitialAnimation);
}

void OptiListAnimation::OnEnable() {
  // Stops a routine left from before, which would otherwise run beside the one started below.
  StopAllRoutines();
  if (m_Clips.empty()) return;
  const Engine::Handle<Engine::AnimationClip> newest = m_Clips.back();
  for (size_t i = 0; i + 1 < m_Clips.size(); ++i) Drop(m_Clips[i]);
  m_Clips = {newest};
  if (!newest) {
    m_Clips.clear();
    return;
  }
  m_Animation->set_enabled(true);
  m_Animation->Stop();
  // Plays without a cross-fade, since the older copies it could fade from have just been dropped.
  m_Animation->Play(newest->name());
  StartRoutine("UpdateMethod");
}

void OptiListAnimation::OnDisable() {
  if (m_Animation) m_Animation->set_enabled(false);
}

void OptiListAnimation::OnDestroy() {
  for (const auto& copy : m_Clips) Drop(copy);
  m_Clips.clear();
}

}  // namespace Quillon::Services::Utils
