/*
 * A tap starts the AnimateMoney routine, which counts up the stars and then either calls
 * CreateMoney or shows "STOP", depending on moneyMade, blocked and blockTime. CreateMoney copies
 * the template and trims m_CreatedMoney, while RemoveMoney takes notes out of that list. isPlaying
 * stays set through the whole routine, which is what makes ActionClick ignore taps meanwhile.
 */
#include "game/props/ATM.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/GameEffects.hpp"
#include "game/props/MoneyMountOnly.hpp"

void ATM::Start() {
  // Either child may be missing: without a note template CreateMoney returns early, and without a
  // label Show does nothing.
  if (Engine::Transform* money = transform()->Find("Money")) m_MoneyReference = money->gameObject();
  if (Engine::Transform* text = transform()->Find("Text")) m_Text = text->GetComponent<Engine::Text3D>();
  OrderedObject::Start();
}

void ATM::ActionClick(Engine::Vector3 /*mousePosition*/) {
  if (!isPlaying) StartRoutine(AnimateMoney());
}

// With the default noteDelay a count-out lasts 3 · 0.2 + 1.1 + 1 = 2.7 seconds.
Engine::Routine ATM::AnimateMoney() {
  isPlaying = true;
  PlayGameSound(m_Sound);
  Show("*");
  co_yield Engine::WaitForSeconds(kStarSeconds);
  Show("**");
  co_yield Engine::WaitForSeconds(kStarSeconds);
  Show("***");
  co_yield Engine::WaitForSeconds(kStarSeconds);
  Show("****");
  co_yield Engine::WaitForSeconds(noteDelay);

  // The lock comes before every eighth note: notes 1 to 7 at once, the eighth after the lock.
  if ((moneyMade + 1) % kLockEvery != 0) {
    CreateMoney();
  } else if (blocked && Engine::Time::time() < blockTime + drawDelay) {
    // The lock is still running. blockTime is left alone, so repeated requests don't prolong the
    // wait.
    Show("STOP", kStopFontSize);
  } else if (blocked) {
    // The lock has run out. CreateMoney raises moneyMade from 7 to 8, and 9 % 8 = 1 then lets the
    // next seven notes out freely.
    blocked = false;
    blockTime = 0;
    CreateMoney();
  } else {
    // The request that starts the lock gives no note, so moneyMade stays at 7 and the next request
    // comes back to the blocked branches.
    Show("STOP", kStopFontSize);
    blocked = true;
    blockTime = Engine::Time::time();
  }
  co_yield Engine::WaitForSeconds(kShowSeconds);
  // Also restores the font size that "STOP" reduced; the star texts set none themselves.
  Show("", kFontSize);
  isPlaying = false;
}

void ATM::CreateMoney() {
  Engine::GameObject* reference = m_MoneyReference.get();
  if (!reference) return;
  Engine::Transform* at = reference->transform();
  Engine::GameObject* note = Engine::Instantiate(reference, at->position(), at->rotation());
  // The template is inactive and so is its copy, which has to be switched on.
  note->SetActive(true);
  if (auto* money = note->GetComponent<MoneyMountOnly>()) money->atmRef = gameObject();
  // Notes destroyed elsewhere leave only empty handles; dropping them first keeps them from
  // counting toward the limit.
  std::erase_if(m_CreatedMoney, [](const Engine::Handle<Engine::GameObject>& lying) { return !lying.get(); });
  m_CreatedMoney.emplace_back(note);
  ++moneyMade;
  if (m_CreatedMoney.size() > kMaxLyingNotes) {
    // The pointer is read before the erase, which removes the handle it comes from.
    Engine::GameObject* oldest = m_CreatedMoney.front().get();
    m_CreatedMoney.erase(m_CreatedMoney.begin());
    Engine::Object::Destroy(oldest);
  }
}

void ATM::RemoveMoney(Engine::GameObject* note) {
  // Empty handles are cleared out along with the given note.
  std::erase_if(m_CreatedMoney, [note](const Engine::Handle<Engine::GameObject>& lying) {
    return !lying.get() || lying.get() == note;
  });
}

void ATM::Show(std::string text) {
  if (Engine::Text3D* label = m_Text.get()) label->set_text(std::move(text));
}

void ATM::Show(std::string text, int32_t fontSize) {
  if (Engine::Text3D* label = m_Text.get()) label->set_fontSize(fontSize);
  Show(std::move(text));
}

void ATM::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Sound", m_Sound);
  v("m_Text", m_Text);
  v("m_MoneyReference", m_MoneyReference);
  v("m_CreatedMoney", m_CreatedMoney);
  v("moneyMade", moneyMade);
  v("noteDelay", noteDelay);
  v("drawDelay", drawDelay);
  v("blockTime", blockTime);
  v("blocked", blocked);
  v("isPlaying", isPlaying);
}
