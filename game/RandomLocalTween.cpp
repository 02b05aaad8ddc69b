/*
 * Keeps a chain of moves going: StartMoving sets up the tween and leaves a callback that calls
 * StartMoving again, until StopAnimation clears it.
 */
#include "game/RandomLocalTween.hpp"

#include <functional>
#include <utility>

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"
#include "game/TweenFinished.hpp"
#include "game/TweenLocalPosition.hpp"

void RandomLocalTween::Start() {
  m_Tween = GetComponent<TweenLocalPosition>();
  StartMoving();
}

void RandomLocalTween::StartMoving() {
  if (!m_Tween || m_Positions.empty()) return;
  Engine::Vector3 here = transform()->localPosition();
  Engine::Vector3 there = GetPosition();
  m_Tween->from = here;
  m_Tween->to = there;
  // Only the height counts: going from y = 0 to y = 50 takes 0.5 s, however far the move goes
  // sideways.
  m_Tween->duration = Engine::Mathf::Abs(there.y - here.y) / kUnitsPerSecond;
  std::function<void()> next;
  if (m_Positions.size() > 1)
    next = [self = Engine::Handle<RandomLocalTween>(this)] {
      if (self) self->StartMoving();
    };
  SetTweenFinished(*m_Tween, std::move(next));
  m_Tween->ResetToBeginning();
  m_Tween->set_enabled(true);
}

void RandomLocalTween::StopAnimation() {
  if (m_Tween) SetTweenFinished(*m_Tween, {});
}

Engine::Vector3 RandomLocalTween::GetPosition() {
  auto count = static_cast<int32_t>(m_Positions.size());
  int32_t index = 0;
  if (count > 1) {
    do {
      // Draws again until the entry changes; as m_LastIndex starts at 0, the first move never
      // picks entry 0 when there are several.
      index = Engine::Random::Range(0, count);
    } while (index == m_LastIndex);
  }
  m_LastIndex = index;
  return m_Positions[static_cast<size_t>(index)];
}

void RandomLocalTween::VisitFields(Engine::FieldVisitor& v) { v("m_Positions", m_Positions); }
