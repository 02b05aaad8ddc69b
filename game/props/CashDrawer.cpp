/*
 * Stores notes dropped on an open drawer and lets them go when they are picked up. Entering the
 * trigger only arms a release event on the note; the release stores it and arms a press event,
 * which undoes the storing and then removes itself. Leaving the trigger while the drawer is open
 * disarms the release. Clicks go on to the register, which writes the open flag back here.
 */
#include "game/props/CashDrawer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/props/Cash.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "packages/propertytween/TweenTransform.hpp"

namespace {

constexpr float kNoteEventDistance = 1;

// Switches gravity and ordering as a pair, so that taking a note out restores both of the things
// that storing it turned off.
void PutAway(GravityObject& note, bool away) {
  note.EnableGravity(!away);
  note.EnableOrder(!away);
}

}  // namespace

void CashDrawer::Start() {
  m_TargetPosition = transform()->Find("Reference");
  OrderedObject::Start();
}

void CashDrawer::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  if (Cash* cash = m_Cash.get()) cash->ActionClick(mousePosition);
}

// Shared by enter and exit, so both apply the same test: drawer open, tag "Money", and a gravity
// object present.
GravityObject* CashDrawer::NoteInReach(Engine::Collider2D* other) const {
  Engine::GameObject* g = other ? other->gameObject() : nullptr;
  if (!m_IsOpened || !g || !g->CompareTag("Money")) return nullptr;
  return g->GetComponent<GravityObject>();
}

void CashDrawer::OnTriggerEnter2D(Engine::Collider2D* other) {
  GravityObject* note = NoteInReach(other);
  if (!note) return;
  // The events live on the note and can fire after either object is gone, so they hold handles and
  // check both.
  Engine::Handle<CashDrawer> self(this);
  Engine::Handle<GravityObject> money(note);
  // The drawer's game object serves as the event's key; the exit handler passes the same one to
  // remove it.
  note->AddEvent(
      ActionType::Up, gameObject(),
      [self, money] {
        CashDrawer* drawer = self.get();
        GravityObject* put = money.get();
        if (!drawer || !put) return;
        // Gravity goes off before the flight starts, so that falling does not work against the
        // move.
        PutAway(*put, true);
        drawer->MoveToDrawer(put->gameObject());
        // Picked up again, the note leaves the drawer once; the event goes so that it never takes
        // the place of a later holder's.
        put->AddEvent(
            ActionType::Down, drawer->gameObject(),
            [self, money] {
              CashDrawer* from = self.get();
              GravityObject* taken = money.get();
              if (!from || !taken) return;
              PutAway(*taken, false);
              from->MoveOutOfDrawer(taken->gameObject());
              taken->RemoveEvent(ActionType::Down, from->gameObject());
            },
            kNoteEventDistance);
      },
      kNoteEventDistance);
}

void CashDrawer::OnTriggerExit2D(Engine::Collider2D* other) {
  if (GravityObject* note = NoteInReach(other)) note->RemoveEvent(ActionType::Up, gameObject());
}

void CashDrawer::MoveToDrawer(Engine::GameObject* g) {
  if (!g) return;
  if (TweenTransform* move = TweenTransform::Begin(g, kMoveSeconds, m_TargetPosition.get())) move->ignoreTimeScale = false;
  // As a child of the drawer, the note travels along when the drawer slides.
  g->transform()->SetParent(transform());
  PlayGameSound(SoundType::AddMoneyToCash);
}

void CashDrawer::MoveOutOfDrawer(Engine::GameObject* g) {
  if (!g) return;
  if (TweenScale* grow = TweenScale::Begin(g, kMoveSeconds, Engine::Vector3::one)) grow->ignoreTimeScale = false;
  // Without a parent, the note no longer follows the drawer's slide.
  g->transform()->SetParent(nullptr);
}

void CashDrawer::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_IsOpened", m_IsOpened);
  v("m_TargetPosition", m_TargetPosition);
  v("m_Cash", m_Cash);
}
