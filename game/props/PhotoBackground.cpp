/*
 * Swaps the five photo sheets in a ring through a chain of tweens. ClosePhoto starts the roll-up
 * and the bar's rise together, each end reports to ChangeStepEnded, and the second report calls
 * OpenPhoto for the next sheet. m_CanTween and m_Opened together gate taps, so a change runs to
 * its end before another can begin.
 */
#include "game/props/PhotoBackground.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/GameEffects.hpp"
#include "game/TweenLocalPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

void PhotoBackground::Start() {
  InteractableObject::Start();
  m_Photos.clear();
  for (int32_t i = 1; i <= kPhotoCount; ++i) {
    std::string path = "Photos/Photo" + std::to_string(i);
    Engine::Transform* photo = transform()->Find(path);
    if (!photo || !photo->GetComponent<TweenScale>()) {
      Log::Error("PhotoBackground: " + path + " with its scale tween is missing; the backdrop stays");
      // An incomplete list is emptied, so the size tests in the other methods refuse every change
      // and m_Index can't reach a missing entry.
      m_Photos.clear();
      break;
    }
    m_Photos.emplace_back(photo->GetComponent<TweenScale>());
  }
  if (Engine::Transform* bar = transform()->Find("PhotoBackgroundBottom"))
    m_Holder = bar->GetComponent<TweenLocalPosition>();
}

void PhotoBackground::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  if (!m_CanTween || !m_Opened || m_Photos.size() != kPhotoCount || !m_Holder) return;
  PlayGameSound(SoundType::PhotoBackgroundChange);
  ClosePhoto();
}

void PhotoBackground::ClosePhoto() {
  if (!m_CanTween || m_Photos.size() != kPhotoCount || !m_Holder) return;
  m_CanTween = false;
  // Set before either tween starts, since each end takes one off and the order of the two ends is
  // not fixed.
  pendingSteps_ = 2;
  Engine::Handle<PhotoBackground> self(this);
  TweenScale* photo = m_Photos[static_cast<size_t>(m_Index)].get();
  photo->from = Engine::Vector3::one;
  photo->to = kRolledUp;
  photo->onFinished.RemoveAllListeners();
  photo->onFinished.AddListener([self, photo] {
    photo->onFinished.RemoveAllListeners();
    photo->gameObject()->SetActive(false);
    if (!self) return;
    // Must come before ChangeStepEnded: if the bar ended first, that call runs OpenPhoto, which
    // returns at once while m_CanTween is false. If the bar is still rising, taps stay blocked
    // because m_Opened is false.
    self->m_CanTween = true;
    self->ChangeStepEnded();
  });
  photo->ResetToBeginning();
  photo->set_enabled(true);
  m_Opened = false;
  // Moves on only after the outgoing sheet's tween was taken above; from index 4, (4 + 1) % 5
  // gives 0, the first sheet again.
  m_Index = (m_Index + 1) % kPhotoCount;
  TweenLocalPosition* bar = m_Holder.get();
  bar->from = kBarDown;
  bar->to = kBarUp;
  bar->onFinished.RemoveAllListeners();
  bar->onFinished.AddListener([self, bar] {
    bar->onFinished.RemoveAllListeners();
    if (self) self->ChangeStepEnded();
  });
  bar->ResetToBeginning();
  bar->set_enabled(true);
}

void PhotoBackground::ChangeStepEnded() {
  if (--pendingSteps_ == 0) OpenPhoto();
}

void PhotoBackground::OpenPhoto() {
  if (!m_CanTween || m_Photos.size() != kPhotoCount || !m_Holder) return;
  m_CanTween = false;
  Engine::Handle<PhotoBackground> self(this);
  TweenScale* photo = m_Photos[static_cast<size_t>(m_Index)].get();
  photo->from = kRolledUp;
  photo->to = Engine::Vector3::one;
  photo->onFinished.RemoveAllListeners();
  photo->onFinished.AddListener([self, photo] {
    photo->onFinished.RemoveAllListeners();
    if (self) self->m_CanTween = true;
  });
  photo->ResetToBeginning();
  photo->set_enabled(true);
  // Shown only after the tween was reset to the rolled-up scale, as the sheet was left inactive by
  // its own roll-up.
  photo->gameObject()->SetActive(true);
  m_Opened = true;
  m_Holder->from = kBarUp;
  m_Holder->to = kBarDown;
  m_Holder->ResetToBeginning();
  // The bar's listener removed itself when the rise ended, so this lowering reports no step and
  // starts no further change.
  m_Holder->set_enabled(true);
}

void PhotoBackground::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Photos", m_Photos);
  v("m_Holder", m_Holder);
  v("m_Index", m_Index);
  v("m_CanTween", m_CanTween);
  v("m_Opened", m_Opened);
}
