/*
 * Colours a present when it is enabled and, on a click, bursts it and sets its content free.
 * ActionClick leads to Explode, which starts a swelling tween, and the tween's end calls Release.
 * Release hands m_Object over to the floor before the box destroys itself, relying on m_Object and
 * m_Scale having been filled in beforehand.
 */
#include "game/props/GiftBox.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/input/Input.hpp"
#include "engine/random/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/CameraControll.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

// Needs a non-empty list, as there is no valid index otherwise; OnEnable returns early for an
// empty one.
Engine::Color Draw(const std::vector<Engine::Color>& colours) {
  return colours[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(colours.size())))];
}

}  // namespace

void GiftBox::OnEnable() {
  InteractableObject::OnEnable();
  if (m_BoxColors.empty()) return;
  auto* box = GetComponent<Engine::SpriteRenderer>();
  Engine::SpriteRenderer* child =
      transform()->childCount() > 0 ? transform()->GetChild(0)->GetComponent<Engine::SpriteRenderer>() : nullptr;
  Engine::Color boxColour = Draw(m_BoxColors);
  if (box) box->set_color(boxColour);
  if (!child) return;
  Engine::Color childColour = Draw(m_BoxColors);
  // The redraw loop can end only if some colour differs from the box's. With red, red, blue and a
  // red box it draws until blue comes; with red, red it would never stop, so there the child keeps
  // its first draw.
  if (HasTwoColours())
    while (childColour == boxColour) childColour = Draw(m_BoxColors);
  child->set_color(childColour);
}

bool GiftBox::HasTwoColours() const {
  // Comparing with the first entry is enough: if none differs from it, they are all equal.
  for (const Engine::Color& colour : m_BoxColors)
    if (!(colour == m_BoxColors.front())) return true;
  return false;
}

void GiftBox::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  auto* mount = GetComponent<ArmsUpMount>();
  if (mount && mount->m_IsMounted) return;
  Explode();
}

void GiftBox::Explode() {
  PlayGameSound(SoundType::GiftBoxPopUp);
  // Setting the scale to one first makes the burst start from the same size whatever scale the box
  // had when it was clicked.
  transform()->set_localScale(Engine::Vector3::one);
  TweenScale* swell = TweenScale::Begin(gameObject(), kBurstSeconds, Engine::Vector3::one * kBurstScale);
  // Drops callbacks from an earlier burst on the same tween, so another click during the 0.4 s
  // does not queue a second Release.
  swell->onFinished.RemoveAllListeners();
  Engine::Handle<GiftBox> self(this);
  swell->onFinished.AddListener([self] {
    if (self) self->Release();
  });
}

void GiftBox::Release() {
  if (Engine::GameObject* object = m_Object.get()) {
    if (auto* interactable = object->GetComponent<InteractableObject>()) interactable->set_m_Floor(m_Floor());
    CameraControll* camera = m_CameraControll();
    Engine::GameObject* floor = camera ? camera->GetCurrentFloorObject() : nullptr;
    // The object has been a child of the box, so it must move out before the box is destroyed
    // below. Without a current floor it goes to the top level.
    object->transform()->SetParent(floor ? floor->transform() : nullptr);
    object->SetActive(true);
    // Set after the reparenting, since a local scale counts against the parent in force; it undoes
    // the shrinking done before wrapping.
    object->transform()->set_localScale(m_Scale);
    if (auto* gravity = object->GetComponent<GravityObject>()) {
      gravity->EnableGravity(true);
      gravity->ActionUp(Engine::Input::mousePosition());
    }
  }
  if (Engine::Transform* flow = transform()->Find("Particle_flow")) {
    // The copy is made without a parent so that it outlives the box, and it removes itself after 2
    // s.
    Engine::GameObject* sparkle =
        Engine::Instantiate(flow->gameObject(), transform()->position(), transform()->rotation());
    sparkle->SetActive(true);
    Engine::Object::Destroy(sparkle, kParticleSeconds);
  }
  ShowGameParticle(ParticleType::ClothesWear, transform()->position(), kParticleSeconds);
  Engine::Object::Destroy(gameObject());
}

void GiftBox::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Object", m_Object);
  v("m_Scale", m_Scale);
  v("m_BoxColors", m_BoxColors);
}
