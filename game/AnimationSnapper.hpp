#pragma once
#include <string>
#include <string_view>

#include "game/ExpressionType.hpp"
#include "game/SnapperHolder.hpp"

class Character;

// A slot that puts a whole character into an animated pose (an instrument, a trampoline, a dryer
// chair): the character released within m_MinDistance snaps in, shows m_Emotion, sets its animator
// bool m_StateName and, with m_LockAnimation, holds the animation lock until the next touch takes it
// out. A character that holds the lock already is not taken. Main thread only.
class AnimationSnapper : public SnapperHolder {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AnimationSnapper";

  ExpressionType m_Emotion = ExpressionType::Neutral;
  bool m_LockAnimation = false;
  std::string m_StateName;
  // Reach of the Up event a character waits with.
  float m_MinDistance = 1;

  // An Up event on the character's snapper (reach m_MinDistance) that snaps it unless it holds the
  // animation lock.
  void AddSnappEvent(Snapper* snapper) override;
  // The lock (with m_LockAnimation) and the expression, then the slot's hold with a release that
  // ends the pose: lock and state off, gravity and ordering on, the slot free, OnReleased, and the
  // character back on the holder's floor object.
  void SnapDelegate(Snapper* snapper, bool withSound) override;
  // The slot's move, always with its sound, then the character's state m_StateName on.
  void MoveToHolder(Engine::GameObject* object, Engine::Vector3 offset, bool withSound) override;
  // The delayed expression m_Emotion on the character, unless it is Neutral.
  void PlayEmotion(Character* character);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // SnapDelegate's work with the release given (the kinds of poses end their way): the lock (with
  // m_LockAnimation, logged "locking"), the expression, then the slot's hold.
  void Pose(Snapper& snapper, bool withSound, ActionDelegate release);
  // An Up event on the snapper (reach `reach`): unless its character holds the animation lock,
  // `before` (when set), then SnapDelegate with sound and OnSnapped.
  void SnapOnRelease(Snapper& snapper, float reach, ActionDelegate before);

 private:
  void ReleaseCharacter(Snapper* snapper);
};
