/*
 * Keeps hangers ordered and spaced along a rail by turning positions into factors from 0 to 1 and
 * back. FactorOf reads a hanger's factor from its transform and Place writes it back, so no factor
 * is stored and each step sees the moves before it. CalcOtherClothes relies on this to pass a push
 * from the dragged hanger outward.
 */
#include "game/ClothesHolderLine.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "game/ClothesSnapperHolder.hpp"

void ClothesHolderLine::Start() {
  for (size_t i = 0; i < m_Holders.size(); ++i) {
    if (!m_Holders[i]) continue;
    m_Holders[i]->m_Parent = this;
    Place(i, FactorOf(i));
  }
  m_Audio = GetComponent<Engine::AudioSource>();
}

float ClothesHolderLine::GetPointFactor(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 point) {
  float dx = end.x - start.x;
  float dy = end.y - start.y;
  // This is the squared length, which the dot product below needs as divisor. For a rail from (0,
  // 0) to (10, 0) and a point (3, 4), t = 30 / 100 = 0.3.
  float length = dx * dx + dy * dy;
  if (length <= 0) return 0;
  float t = ((point.x - start.x) * dx + (point.y - start.y) * dy) / length;
  return std::clamp(t, 0.0f, 1.0f);
}

void ClothesHolderLine::SetPointFactor(Engine::Vector3 start, Engine::Vector3 end, Engine::Transform* holder,
                                       float factor, int32_t index) {
  if (!holder) return;
  float n = static_cast<float>(m_Holders.size());
  float i = static_cast<float>(index);
  factor = std::clamp(factor, 0.0f, 1.0f);
  // Reserves room for the hangers on both sides. With 4 hangers, hanger 1 stays within 0.15 to
  // 0.95, leaving one gap above and two below, plus one to the start. More than 20 hangers would
  // cross the bounds, which std::clamp does not allow.
  factor = std::clamp(factor, (n - i) * kGap, 1 - i * kGap);
  holder->set_position(start + (end - start) * factor);
}

Engine::Transform* ClothesHolderLine::HolderAt(size_t index) const {
  ClothesSnapperHolder* holder = index < m_Holders.size() ? m_Holders[index].get() : nullptr;
  return holder ? holder->transform() : nullptr;
}

float ClothesHolderLine::FactorOf(size_t index) const {
  Engine::Transform* holder = HolderAt(index);
  if (!holder || !m_HolderStart || !m_HolderEnd) return 0;
  return GetPointFactor(m_HolderStart->position(), m_HolderEnd->position(), holder->position());
}

void ClothesHolderLine::Place(size_t index, float factor) {
  if (!m_HolderStart || !m_HolderEnd) return;
  SetPointFactor(m_HolderStart->position(), m_HolderEnd->position(), HolderAt(index), factor,
                 static_cast<int32_t>(index));
}

void ClothesHolderLine::CalcOtherClothes() {
  if (m_Holders.empty()) return;
  auto found = std::find(m_Holders.begin(), m_Holders.end(), m_CurrentlyDragging);
  // An unknown or empty dragged hanger falls back to index 0; the handle test keeps an empty entry
  // from matching.
  size_t dragged = found == m_Holders.end() || !m_CurrentlyDragging ? 0 : static_cast<size_t>(found - m_Holders.begin());
  Place(dragged, FactorOf(dragged));
  // Lower indices sit nearer the end, so they are pushed up. With hanger 2 at 0.5, hanger 1 at
  // 0.52 goes to 0.55, then hanger 0 at 0.58 goes to 0.6.
  for (size_t k = dragged; k >= 1; --k) {
    float limit = std::clamp(FactorOf(k), 0.0f, 1.0f) + kGap;
    if (FactorOf(k - 1) <= limit) Place(k - 1, limit);
  }
  // The mirror case towards the start: hanger 3 at 0.48 goes down to 0.45.
  for (size_t k = dragged; k + 1 < m_Holders.size(); ++k) {
    float limit = std::clamp(FactorOf(k), 0.0f, 1.0f) - kGap;
    if (FactorOf(k + 1) >= limit) Place(k + 1, limit);
  }
}

void ClothesHolderLine::SoundVolume(float target) {
  if (!m_Audio) return;
  // One call makes one step, so a fade needs a call per frame; from 0 to 1 takes about 0.14 s.
  m_Audio->volume = Engine::Mathf::MoveTowards(m_Audio->volume, target, kVolumeSpeed * Engine::Time::deltaTime());
}

void ClothesHolderLine::VisitFields(Engine::FieldVisitor& v) {
  v("m_HolderStart", m_HolderStart);
  v("m_HolderEnd", m_HolderEnd);
  v("m_Holders", m_Holders);
  v("m_CurrentlyDragging", m_CurrentlyDragging);
  v("m_Audio", m_Audio);
}
