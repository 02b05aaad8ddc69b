/*
 * Takes a character into a posed slot and lets it go again. An Up event registered on the
 * character's snapper leads to SnapDelegate, then to Pose, which locks, shows the expression and
 * passes a release action to the slot's Hold. That action ends in ReleaseCharacter, which undoes
 * the pose. The animator state itself is switched on in MoveToHolder.
 */
#include "game/AnimationSnapper.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Color.hpp"
#include "game/Character.hpp"
#include "game/FloorObject.hpp"
#include "game/GravityObject.hpp"
#include "game/Snapper.hpp"

void AnimationSnapper::AddSnappEvent(Snapper* snapper) {
  if (!snapper) return;
  // The action is kept on the snapper and may run much later, so it holds handles and gives up if
  // either object is gone by then.
  Engine::Handle<AnimationSnapper> self(this);
  Engine::Handle<Snapper> waiting(snapper);
  snapper->AddEvent(
      ActionType::Up, gameObject(),
      [self, waiting] {
        Log::Debug("action up");
        if (!self || !waiting) return;
        auto* character = waiting->GetComponent<Character>();
        // The lock is tested at release, not at registration, because another item may have locked
        // the character in the meantime.
        if (character && character->m_LockedAnimation) return;
        self->SnapDelegate(waiting.get(), true);
        self->OnSnapped(waiting->gameObject());
      },
      m_MinDistance);
}

void AnimationSnapper::SnapOnRelease(Snapper& snapper, float reach, ActionDelegate before) {
  Engine::Handle<AnimationSnapper> self(this);
  Engine::Handle<Snapper> waiting(&snapper);
  snapper.AddEvent(
      ActionType::Up, gameObject(),
      [self, waiting, before = std::move(before)] {
        if (!self || !waiting) return;
        auto* character = waiting->GetComponent<Character>();
        if (character && character->m_LockedAnimation) return;
        // Runs after the lock test, so a refused character does not trigger it.
        if (before) before();
        self->SnapDelegate(waiting.get(), true);
        self->OnSnapped(waiting->gameObject());
      },
      reach);
}

void AnimationSnapper::SnapDelegate(Snapper* snapper, bool withSound) {
  if (!snapper) return;
  Engine::Handle<AnimationSnapper> self(this);
  Engine::Handle<Snapper> held(snapper);
  Pose(*snapper, withSound, [self, held] {
    if (self && held) self->ReleaseCharacter(held.get());
  });
}

void AnimationSnapper::Pose(Snapper& snapper, bool withSound, ActionDelegate release) {
  auto* character = snapper.GetComponent<Character>();
  // m_LockAnimation must not change while a character is held: ReleaseCharacter tests it again,
  // and switching it off in between would leave the character locked.
  if (m_LockAnimation) {
    Log::Debug("locking");
    if (character) character->m_LockedAnimation = true;
  }
  PlayEmotion(character);
  Hold(snapper, withSound, std::move(release));
}

void AnimationSnapper::ReleaseCharacter(Snapper* snapper) {
  auto* character = snapper->GetComponent<Character>();
  if (m_LockAnimation) {
    if (character) character->m_LockedAnimation = false;
    Log::Debug("unlocking");
  }
  if (character) character->SetAnimatorState(m_StateName, false);
  if (auto* gravity = snapper->GetComponent<GravityObject>()) gravity->EnableGravity(true);
  snapper->EnableOrder(true);
  // The slot is marked free before OnReleased, so whatever that call runs already sees it as
  // empty.
  m_HoldingObject = false;
  OnReleased(snapper->gameObject());
  // The floor is looked up from the holder's position, not the character's; if none is found, the
  // character keeps its present parent.
  if (Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), transform()->position()))
    snapper->transform()->SetParent(floor->transform());
}

void AnimationSnapper::MoveToHolder(Engine::GameObject* object, Engine::Vector3 offset, bool /*withSound*/) {
  SnapperHolder::MoveToHolder(object, offset, true);
  if (auto* character = object ? object->GetComponent<Character>() : nullptr)
    character->SetAnimatorState(m_StateName, true);
}

void AnimationSnapper::PlayEmotion(Character* character) {
  if (character && m_Emotion != ExpressionType::Neutral)
    character->PlayFacialExpression(m_Emotion, Engine::Color(0, 0, 0, 0));
}

void AnimationSnapper::VisitFields(Engine::FieldVisitor& v) {
  SnapperHolder::VisitFields(v);
  v("m_Emotion", m_Emotion);
  v("m_LockAnimation", m_LockAnimation);
  v("m_StateName", m_StateName);
  v("m_MinDistance", m_MinDistance);
}
