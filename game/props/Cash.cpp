/*
 * Runs a register from two inputs: clicks flip the open flag and slide the linked drawer, while
 * trigger entries show an item's price and may flash a light with a beep. Start links the drawer
 * back to this object and copies the two ends of its slide, which later slides swap between. The
 * drawer keeps its own copy of the open flag, so a click writes both.
 */
#include "game/props/Cash.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/Text3D.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/PriceObject.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/CashDrawer.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "support/NumberText.hpp"

void Cash::Start() {
  if (CashDrawer* drawer = m_CashDrawer.get()) {
    // Through this link a click on the drawer is passed on to ActionClick here.
    drawer->m_Cash = this;
    m_DrawerTween = drawer->GetComponent<TweenLocalPosition>();
  }
  if (TweenLocalPosition* slide = m_DrawerTween.get()) {
    // The ends are copied before any click because ToggleDrawer overwrites them on the same tween:
    // after a closing slide, from holds the opened position.
    m_ClosedPosition = slide->from;
    m_OpenedPosition = slide->to;
  }
  Engine::Transform* own = transform();
  if (Engine::Transform* text = own->Find("Text")) m_Text = text->GetComponent<Engine::Text3D>();
  if (Engine::Transform* light = own->Find("Light")) {
    m_TriggerLight = light->gameObject();
    Engine::Handle<Engine::GameObject> flash(light->gameObject());
    // The light hides itself when its pulse finishes; Flash shows it again.
    if (auto* pulse = light->GetComponent<TweenScale>())
      pulse->onFinished.AddListener([flash] {
        if (Engine::GameObject* shown = flash.get()) shown->SetActive(false);
      });
  }
  OrderedObject::Start();
}

// Each enabling restarts the quiet time that OnTriggerEnter2D measures.
void Cash::OnEnable() { m_TimeEnabled = Engine::Time::time(); }

void Cash::ActionClick(Engine::Vector3 mousePosition) {
  m_IsOpened = !m_IsOpened;
  // The drawer tests its own copy before it accepts a note, so the two flags must change together.
  if (CashDrawer* drawer = m_CashDrawer.get()) drawer->m_IsOpened = m_IsOpened;
  ToggleDrawer(m_IsOpened);
  PlayGameSound(m_IsOpened ? SoundType::CashOpen : SoundType::CashClose);
  InteractableObject::ActionClick(mousePosition);
}

void Cash::ToggleDrawer(bool open) {
  TweenLocalPosition* slide = m_DrawerTween.get();
  if (!slide) return;
  slide->from = open ? m_ClosedPosition : m_OpenedPosition;
  slide->to = open ? m_OpenedPosition : m_ClosedPosition;
  slide->ResetToBeginning();
  slide->set_enabled(true);
}

void Cash::OnTriggerEnter2D(Engine::Collider2D* other) {
  Engine::GameObject* item = other ? other->gameObject() : nullptr;
  auto* gravity = item ? item->GetComponent<GravityObject>() : nullptr;
  auto* price = item ? item->GetComponent<PriceObject>() : nullptr;
  // An item needs both components; with one missing, the last price stays on the text.
  if (!gravity || !price) return;
  if (Engine::Text3D* text = m_Text.get()) text->set_text(Support::DefaultText(price->m_Price));
  // The price above is shown even when this test fails. Enabled at 10 s, the register stays quiet
  // for an item entering at 10.4 s and can flash for one at 10.6 s.
  if (m_TriggerLight && Engine::Time::time() - m_TimeEnabled > kQuietSeconds && gravity->m_Pressed) Flash();
}

// Needs m_TriggerLight to be set, which the caller checks; the pulse is optional, and without it
// the light still comes on.
void Cash::Flash() {
  Engine::GameObject* light = m_TriggerLight.get();
  if (auto* pulse = light->GetComponent<TweenScale>()) {
    pulse->ResetToBeginning();
    pulse->set_enabled(true);
  }
  light->SetActive(true);
  PlayGameSound(SoundType::CashBeep);
}

void Cash::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_CashDrawer", m_CashDrawer);
  v("m_DrawerTween", m_DrawerTween);
  v("m_ClosedPosition", m_ClosedPosition);
  v("m_OpenedPosition", m_OpenedPosition);
  v("m_IsOpened", m_IsOpened);
  v("m_Text", m_Text);
  v("m_TriggerLight", m_TriggerLight);
  v("m_TimeEnabled", m_TimeEnabled);
}
