/*
 * Takes a garment from lying packed, through being dragged, to being worn. Touches are routed in a
 * fixed order: to the garment carrying this one, then to the hanger, then to the base drag. Moving
 * over a character while pressed registers an Up event that dresses it, and leaving removes that
 * event. The links m_Costume, m_CostumeParent and m_Parent decide the route, so they have to be
 * cleared as soon as a garment is on its own.
 */
#include "game/ClothesSnapper.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/App.hpp"
#include "game/Character.hpp"
#include "game/CharacterTrigger.hpp"
#include "game/ClothesManager.hpp"
#include "game/ClothesMashineLogos.hpp"
#include "game/ClothesSnapperHolder.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"

namespace {

const Engine::Vector3 kParticleOffset(0, 0.8f, -0.2f);

const ClothesParameter* Catalogued(std::string_view name) {
  App* app = App::Instance().get();
  ClothesManager* clothes = app ? app->m_Clothes.get() : nullptr;
  return clothes ? clothes->GetParameters(name) : nullptr;
}

// Returns a copy, so the garment does not depend on the catalogue vector staying in place. Without
// an entry the garment can still be dragged, but it paints nothing.
std::optional<ClothesParameter> EntryOf(std::string_view name) {
  const ClothesParameter* entry = Catalogued(name);
  return entry ? std::optional<ClothesParameter>(*entry) : std::nullopt;
}

// Sets only the number; no logo is slid or shown by this.
void SetLogoChoice(Engine::GameObject* logoPositions, int32_t index) {
  if (!logoPositions) return;
  if (auto* chooser = logoPositions->GetComponent<ClothesMashineLogos>()) chooser->m_Index = index;
}

}  // namespace

GravityObject* ClothesSnapper::Gravity() const { return GetComponent<GravityObject>(); }

Engine::Transform* ClothesSnapper::CostumeParts() const { return transform()->Find(kCostumeParts); }

void ClothesSnapper::Start() {
  Snapper::Start();
  Engine::Transform* packed = transform()->Find(kPacked);
  m_PackedObject = packed ? packed->gameObject() : nullptr;
  Engine::Transform* logos = transform()->Find(kLogoPositions);
  m_LogoPositions = logos ? logos->gameObject() : nullptr;
  m_Parts = transform()->Find(kParts);
  GravityObject* gravity = Gravity();
  if (gravity) {
    // The delegate is kept by the gravity object and runs later, so it holds a handle and checks
    // it rather than relying on this.
    Engine::Handle<ClothesSnapper> self(this);
    gravity->m_HitGroundDelegate = [self] {
      if (!self) return;
      if (GravityObject* falling = self->Gravity()) falling->m_IsFalling = false;
      self->EnablePackedObject(true);
    };
  }
  m_Parameters = EntryOf(name());
  // Starts the garment with no logo printed, until another index is set.
  SetLogoChoice(m_LogoPositions.get(), -1);
  // Filled from here, so the carried half has its entry even if its own Start has not run.
  if (m_Costume) m_Costume->m_Parameters = EntryOf(m_Costume->name());
  if (gravity) {
    // Has to be read before the first touch on a hanger, which overwrites both values in
    // ActionDown.
    m_InitLockPick = gravity->m_LockPickPosition;
    m_InitPickOffset = gravity->m_PickOffset;
  }
}

// A hanger that is not on a rail counts as none, so its garment is dragged directly. A null
// m_Parent also ends as null through the cast.
ClothesSnapperHolder* ClothesSnapper::Hanger() const {
  auto* hanger = dynamic_cast<ClothesSnapperHolder*>(m_Parent.get());
  return hanger && hanger->m_Parent ? hanger : nullptr;
}

void ClothesSnapper::EnablePackedObject(bool packed) {
  if (m_LogoPositions) m_LogoPositions->SetActive(!packed);
  // Searched again when the handle is empty, so the call also works before Start has found the
  // child.
  if (!m_PackedObject) {
    Engine::Transform* found = transform()->Find(kPacked);
    m_PackedObject = found ? found->gameObject() : nullptr;
  }
  if (m_PackedObject) m_PackedObject->SetActive(packed);
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->set_enabled(!packed);
  // The two colliders swap roles: the polygon fits the full look and the box the packed one, so
  // only one of them is on at a time.
  if (auto* polygon = GetComponent<Engine::PolygonCollider2D>()) polygon->set_enabled(!packed);
  if (auto* box = GetComponent<Engine::BoxCollider2D>()) box->set_enabled(packed);
  if (m_Parts) m_Parts->gameObject()->SetActive(!packed);
  // The costume parts follow the full look only while a second half is carried.
  if (m_Costume)
    if (Engine::Transform* costume = CostumeParts()) costume->gameObject()->SetActive(!packed);
}

void ClothesSnapper::SetLayerRecursively(Engine::GameObject* object, int32_t layer) {
  if (!object) return;
  object->set_layer(layer);
  Engine::Transform* t = object->transform();
  for (int32_t i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

void ClothesSnapper::ActionDown(Engine::Vector3 mousePosition) {
  // A carried half does not move by itself; the garment carrying it gets the touch instead.
  if (m_CostumeParent) {
    m_CostumeParent->ActionDown(mousePosition);
    return;
  }
  ClothesSnapperHolder* hanger = Hanger();
  GravityObject* gravity = Gravity();
  if (hanger) {
    // Records where the hanger was gripped, before the hanger handles the press below.
    hanger->StartPosition(mousePosition);
    if (gravity) {
      // On a hanger the hanger follows the touch, so the garment's own pick settings are switched
      // off. LetGo puts them back when it is pulled free.
      gravity->m_LockPickPosition = false;
      gravity->m_PickOffset = Engine::Vector3::zero;
    }
  }
  SetLayerRecursively(gameObject(), 0);
  EnablePackedObject(false);
  if (hanger) {
    hanger->ActionDown(mousePosition);
    return;
  }
  // Undoes the zero offset that an earlier touch on a hanger may have left.
  if (gravity) gravity->m_PickOffset = m_InitPickOffset;
  InteractableObject::ActionDown(mousePosition);
}

void ClothesSnapper::ActionStay(Engine::Vector3 mousePosition) {
  if (m_CostumeParent) {
    m_CostumeParent->ActionStay(mousePosition);
    return;
  }
  // The hanger may let the garment go during this call. Its m_Parent is then null, and the next
  // stay goes to the base drag.
  if (ClothesSnapperHolder* hanger = Hanger()) {
    hanger->ActionStay(mousePosition);
    return;
  }
  if (GravityObject* gravity = Gravity()) gravity->m_PickOffset = m_InitPickOffset;
  InteractableObject::ActionStay(mousePosition);
}

void ClothesSnapper::ActionUp(Engine::Vector3 mousePosition) {
  if (m_CostumeParent) {
    m_CostumeParent->ActionUp(mousePosition);
    return;
  }
  if (ClothesSnapperHolder* hanger = Hanger()) {
    hanger->ActionUp(mousePosition);
    return;
  }
  InteractableObject::ActionUp(mousePosition);
  GravityObject* gravity = Gravity();
  // Tested after the base up, so it sees the gravity state that call leaves. The polygon comes
  // back when the next touch unpacks the garment.
  if (gravity && gravity->m_UseGravity)
    if (auto* polygon = GetComponent<Engine::PolygonCollider2D>()) polygon->set_enabled(false);
}

// Accepts a character's own collider or its body trigger. Another CharacterTrigger of the same
// character gives null, because it is not the one in m_BodyTrigger.
Character* ClothesSnapper::CharacterOf(Engine::Collider2D* other) {
  if (!other) return nullptr;
  if (auto* character = other->GetComponent<Character>()) return character;
  // The character's own collider is not a trigger; its body trigger stands for it.
  auto* trigger = other->GetComponent<CharacterTrigger>();
  Character* owner = trigger ? trigger->m_Parent.get() : nullptr;
  return owner && owner->m_BodyTrigger.get() == trigger ? owner : nullptr;
}

void ClothesSnapper::OnTriggerEnter2D(Engine::Collider2D* other) {
  Character* character = CharacterOf(other);
  // A garment that is not held, such as one falling past a character, registers nothing.
  if (!character || !m_Pressed) return;
  Engine::Handle<ClothesSnapper> self(this);
  Engine::Handle<Character> wearer(character);
  // The character's object is the key, so OnTriggerExit2D can remove this event by the same
  // object. Both handles are checked when it runs, as either object may be gone by then.
  AddEvent(
      ActionType::Up, character->gameObject(),
      [self, wearer] {
        if (self && wearer) self->ApplyClothes(wearer.get());
      },
      kCharacterEventDistance);
}

void ClothesSnapper::OnTriggerExit2D(Engine::Collider2D* other) {
  if (Character* character = CharacterOf(other)) RemoveEvent(ActionType::Up, character->gameObject());
}

void ClothesSnapper::ApplyClothes(Character* character) {
  // Cleared before the null check, so the garment is detached from its carrier even without a
  // character.
  m_CostumeParent = nullptr;
  if (!character) return;
  if (ClothesSnapper* costume = m_Costume.get()) {
    // The CostumeParts child is dropped because the second half now appears as its own object.
    if (Engine::Transform* parts = CostumeParts()) Engine::Object::Destroy(parts->gameObject());
    costume->gameObject()->SetActive(true);
    // The half is painted before this garment, so where both write the same holder or texture,
    // this garment's values remain.
    if (costume->m_Parameters) character->ApplyClothes(costume->transform(), *costume->m_Parameters);
    // Both directions of the link are cut, so later touches reach each garment separately.
    costume->m_CostumeParent = nullptr;
    m_Costume = nullptr;
  }
  if (m_Parameters) character->ApplyClothes(transform(), *m_Parameters);
  if (m_LogoPositions && m_Parameters) {
    auto* chooser = m_LogoPositions->GetComponent<ClothesMashineLogos>();
    // Without a chooser −1 is passed, the value for no logo.
    character->ApplyLogo(*m_Parameters, chooser ? chooser->m_Index : -1);
  }
  character->PlayFacialExpression(m_Emotion, Engine::Color(0, 0, 0, 0));
  PlayGameSound(SoundType::WearClothes);
  ShowGameParticle(ParticleType::ClothesWear, transform()->position() + kParticleOffset, kParticleSeconds);
}

void ClothesSnapper::VisitFields(Engine::FieldVisitor& v) {
  // m_Parameters is not visited; Start fills it again from the object's name.
  Snapper::VisitFields(v);
  v("m_Emotion", m_Emotion);
  v("m_Parts", m_Parts);
  v("m_LogoPositions", m_LogoPositions);
  v("m_PackedObject", m_PackedObject);
  v("m_Costume", m_Costume);
  v("m_CostumeParent", m_CostumeParent);
  v("m_InitLockPick", m_InitLockPick);
  v("m_InitPickOffset", m_InitPickOffset);
}
