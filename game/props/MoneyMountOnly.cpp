/*
 * Stacks notes by a counter on the note they are dropped on. CanAddToTarget admits only notes as
 * targets, and ApplyMountVisual then copies the target's counter as this note's place, raises it
 * for the next one and derives the local pose from the place. The mount's own ApplyMountVisual is
 * not called, so the state is set here.
 */
#include "game/props/MoneyMountOnly.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/random/Random.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/GameEffects.hpp"
#include "game/RotateOnGround.hpp"
#include "game/props/ATM.hpp"

namespace {

template <class T>
void DestroyAll(Engine::GameObject* g) {
  for (T* component : g->GetComponents<T>()) Engine::Object::Destroy(component);
}

}  // namespace

void MoneyMountOnly::Start() {
  OrderedObject::Start();
  auto* view = GetComponent<Engine::SpriteRenderer>();
  // With no designs, the note keeps the sprite its renderer already has.
  if (view && !m_Sprites.empty())
    view->set_sprite(
        m_Sprites[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(m_Sprites.size())))].get());
}

bool MoneyMountOnly::CanAddToTarget(Engine::GameObject* g) {
  if (!MountOnly::CanAddToTarget(g) || !g->GetComponent<MoneyMountOnly>()) return false;
  auto* arms = g->GetComponent<ArmsUpMount>();
  return !arms || !arms->m_IsMounted;
}

void MoneyMountOnly::ApplyMountVisual(bool /*withsound*/) {
  Engine::GameObject* mount = m_CurrentMount.get();
  PlayGameSound(SoundType::WearClothes);
  if (mount)
    ShowGameParticle(ParticleType::ClothesWear, mount->transform()->position() - Engine::Vector3(0, 0, 1),
                     kParticleSeconds);
  if (auto* stack = mount ? mount->GetComponent<MoneyMountOnly>() : nullptr) {
    Engine::GameObject* own = gameObject();
    DestroyAll<ArmsUpMount>(own);
    DestroyAll<Engine::BoxCollider2D>(own);
    DestroyAll<Engine::PolygonCollider2D>(own);
    DestroyAll<RotateOnGround>(own);
    // Read before it is raised: the first note dropped on a fresh one takes place 1 and leaves 2,
    // the second takes 2 and leaves 3.
    m_Count = stack->m_Count;
    ++stack->m_Count;
  }
  // Limits only this note's place, not the stack's counter: the sixth and later notes all lie at
  // place 5.
  m_Count = std::clamp(m_Count, 1, kMaxPlace);
  auto place = static_cast<float>(m_Count);
  Engine::Transform* own = transform();
  // Turn and offset grow with the place, the scale does not: at place 3 the note lies at three
  // times m_Position.
  own->set_localEulerAngles(m_Rotation * place);
  own->set_localScale(m_Scale);
  own->set_localPosition(m_Position * place);
  m_IsMounted = true;
  Engine::GameObject* machine = atmRef.get();
  if (auto* atm = machine ? machine->GetComponent<ATM>() : nullptr) atm->RemoveMoney(gameObject());
}

void MoneyMountOnly::VisitFields(Engine::FieldVisitor& v) {
  MountOnly::VisitFields(v);
  v("m_Sprites", m_Sprites);
  v("atmRef", atmRef);
  v("m_Count", m_Count);
}
