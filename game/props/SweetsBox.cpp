/*
 * Hands out bags one at a time by copying a reference object. A click makes a bag and clears
 * m_CanCreate; the Down event placed on that bag sets it again, which closes the cycle. Without
 * the reference a click only does the base's part.
 */
#include "game/props/SweetsBox.hpp"

#include "engine/animation/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/TweenLocalPosition.hpp"

namespace {

constexpr float kBagEventDistance = 1;

}  // namespace

void SweetsBox::Start() {
  if (Engine::Transform* reference = transform()->Find("SweetsReference"))
    m_SweetsReference = reference->gameObject();
  OrderedObject::Start();
}

void SweetsBox::ActionClick(Engine::Vector3 mousePosition) {
  if (m_CanCreate && m_SweetsReference) {
    PlayGameSound(SoundType::NuttsMachine);
    CreateSweets();
    m_CanCreate = false;
  }
  InteractableObject::ActionClick(mousePosition);
}

void SweetsBox::CreateSweets() {
  Engine::GameObject* reference = m_SweetsReference.get();
  if (!reference) return;
  Engine::GameObject* bag = Engine::Instantiate(reference, reference->transform()->position(),
                                                Engine::Quaternion::identity, transform());
  // The tween finishes later, when the bag may be gone, so the listener holds a handle and checks
  // it.
  Engine::Handle<Engine::GameObject> pushed(bag);
  if (auto* push = bag->GetComponent<TweenLocalPosition>())
    push->onFinished.AddListener([pushed] {
      Engine::GameObject* out = pushed.get();
      if (!out) return;
      if (auto* animation = out->GetComponent<Engine::Animation>()) animation->Play();
      if (auto* ordered = out->GetComponent<OrderedObject>()) ordered->EnableOrder(true);
    });
  if (auto* gravity = bag->GetComponent<GravityObject>()) {
    // The event sits on the bag but changes the box, so it reaches the box through a handle too.
    Engine::Handle<SweetsBox> self(this);
    gravity->AddEvent(
        ActionType::Down, gameObject(),
        [self] {
          if (SweetsBox* box = self.get()) box->m_CanCreate = true;
        },
        kBagEventDistance);
  }
  // Comes last: the copy of an inactive reference is inactive as well, so the listener and the
  // event are in place before the bag starts to move.
  bag->SetActive(true);
}

void SweetsBox::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_CanCreate", m_CanCreate);
  v("m_SweetsReference", m_SweetsReference);
}
