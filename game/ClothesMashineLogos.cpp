/*
 * Steps through a set of logo objects with wrap-around and animates the change. Start has to fill
 * the list first, as switching does nothing while it is empty. The old logo leaves during the
 * first 0.14 s and the new one waits that long before moving in, so both slides together last as
 * long as the 0.28 s strip scroll.
 */
#include "game/ClothesMashineLogos.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/TweenUVOffset.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

TweenPosition* Slide(Engine::GameObject* logo, Engine::Vector3 to, float delay) {
  TweenPosition* tween = TweenPosition::Begin(logo, ClothesMashineLogos::kSlideSeconds, to, true);
  tween->method = PropertyTween::Method::Linear;
  tween->delay = delay;
  // If Begin hands back a tween already on the logo, a listener from an earlier slide could
  // otherwise hide the logo when this one ends. Callers add theirs afterwards.
  tween->onFinished.RemoveAllListeners();
  return tween;
}

}  // namespace

void ClothesMashineLogos::Start() {
  // Emptied first, so a list that is already filled is not doubled.
  m_Logos.clear();
  Engine::Transform* own = transform();
  for (int32_t i = 0; i < own->childCount(); ++i) m_Logos.emplace_back(own->GetChild(i)->gameObject());
  Engine::Transform* parent = own->parent();
  if (!m_Shirts && parent) m_Shirts = parent->Find(kShirts);
}

// An index of −1 gives null, so with no logo chosen nothing slides out.
Engine::GameObject* ClothesMashineLogos::LogoAt(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_Logos.size()) return nullptr;
  return m_Logos[static_cast<size_t>(index)].get();
}

void ClothesMashineLogos::SwitchLogo(int32_t step) {
  if (m_Logos.empty()) return;
  const int32_t n = static_cast<int32_t>(m_Logos.size());
  const Engine::Vector3 centre = transform()->position();
  // With step 1 the old logo moves 0.85 to +x and the next starts 0.85 on the −x side. Step −1
  // swaps the sides.
  const Engine::Vector3 shift(kSlideWidth * static_cast<float>(step), 0, 0);
  if (Engine::GameObject* old = LogoAt(m_Index)) {
    // Slides from the centre, so a logo caught mid-slide still leaves from there.
    old->transform()->set_position(centre);
    Engine::Handle<Engine::GameObject> leaving(old);
    Slide(old, centre + shift, 0)->onFinished.AddListener([leaving] {
      if (leaving) leaving->SetActive(false);
    });
  }
  // The remainder of a negative number is negative in C++, hence the added n. With 4 logos, index
  // 0 and step −1 give −1, then 3; index 3 and step 1 give 0.
  m_Index = ((m_Index + step) % n + n) % n;
  if (m_Shirts) TweenUVOffset::Begin(m_Shirts->gameObject(), kScrollSeconds, step > 0 ? -1.0f : 1.0f, 0);
  if (Engine::GameObject* next = LogoAt(m_Index)) {
    next->SetActive(true);
    next->transform()->set_position(centre - shift);
    Slide(next, centre, kSlideSeconds);
  }
}

void ClothesMashineLogos::VisitFields(Engine::FieldVisitor& v) {
  v("m_Index", m_Index);
  v("m_Logos", m_Logos);
  v("m_Shirts", m_Shirts);
}
