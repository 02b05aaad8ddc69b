/*
 * Picks a rolled dough for a dragged topping and fixes the topping on it. CanAddToTarget filters
 * the candidates, SetClosestTarget chooses m_CurrentMount among m_Targets, and ApplyMountVisual
 * then uses that mount's product count to set the layer.
 */
#include "game/props/PizzaPart.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "game/GameEffects.hpp"
#include "game/props/Dough.hpp"

namespace {

constexpr float kParticleSeconds = 2;

}  // namespace

bool PizzaPart::CanAddToTarget(Engine::GameObject* g) {
  if (!g || !m_Pressed || m_IsMounted) return false;
  if (std::any_of(m_Targets.begin(), m_Targets.end(), [g](const auto& target) { return target.get() == g; }))
    return false;
  const auto* dough = g->GetComponent<Dough>();
  return dough && dough->m_Rolled;
}

void PizzaPart::SetClosestTarget() {
  m_CurrentMount = nullptr;
  // Starting from the limit makes it exclusive: a target exactly at m_MinDistance is not taken,
  // and of two equally near ones the earlier stays.
  float best = m_MinDistance;
  Engine::Vector2 from(transform()->position());
  for (const auto& target : m_Targets) {
    if (!target) continue;
    float distance = Engine::Vector2::Distance(from, Engine::Vector2(target->transform()->position()));
    if (distance < best) {
      m_CurrentMount = target;
      best = distance;
    }
  }
}

void PizzaPart::ApplyMountVisual(bool /*withsound*/) {
  m_IsMounted = true;
  int32_t before = 0;
  if (Engine::GameObject* mount = m_CurrentMount.get())
    if (auto* dough = mount->GetComponent<Dough>()) before = dough->m_ProductCount++;
  Engine::Transform* own = transform();
  Engine::Vector3 place = own->localPosition();
  float length = place.magnitude();
  // Shortens x and y by one factor, so the direction is kept: (2.4, 3.2, 0) has length 4, the
  // factor is 0.4, and the result is (0.96, 1.28). The stretch follows the limit and makes x
  // 1.248, so x can reach 2.08.
  if (length > kMaxReach) {
    place.x *= kMaxReach / length;
    place.y *= kMaxReach / length;
  }
  place.x *= kStretchX;
  // Replaces the old depth: the first topping gets -0.001, the third, with two before it, -0.011.
  place.z = -kLayerDepth * static_cast<float>(before) - kFirstDepth;
  own->set_localPosition(place);
  PlayGameSound(SoundType::WearClothes);
  ShowGameParticle(ParticleType::ClothesWear, own->position(), kParticleSeconds);
  if (auto* collider = GetComponent<Engine::BoxCollider2D>()) collider->set_enabled(false);
}
