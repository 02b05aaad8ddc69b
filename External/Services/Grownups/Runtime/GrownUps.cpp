/*
 * Runs a parents' page from its creation to its close. Awake wires the back button and copies the
 * content in; Start then places the panel and binds the link buttons inside that content, so the
 * copy must come first. Open gives the gate a callback, and granted access leads to
 * ShowDialog(true), which switches the panel on and slides it in. OnBack, reached from the panel's
 * button or the back key, leads to ShowDialog(false), and FinishClosing switches the panel off
 * after the slide. The callbacks hold a handle to this component and test it before use, since
 * they can outlive it.
 */
#include "External/Services/Grownups/Runtime/GrownUps.hpp"

#include <functional>
#include <vector>

#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Grownups/Runtime/GrownUpsLinks.hpp"
#include "External/Services/Grownups/Runtime/SocialButton.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Utils/Runtime/LocalPositionTA.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "support/Delegate.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace {

using Quillon::Services::Utils::LocalPositionTA;
using Quillon::Services::Utils::TweenAdaptive;

// Gives null for a null parent, an unknown path or an object without a Button, so callers need a
// single check.
Engine::Button* ButtonAt(Engine::Transform* parent, std::string_view path) {
  Engine::Transform* found = parent != nullptr ? parent->Find(path) : nullptr;
  return found != nullptr ? found->GetComponent<Engine::Button>() : nullptr;
}

// The stored form admits only the members, so another value is a programming error.
void (GrownUps::*LinkAction(SocialButtonLink link))() {
  switch (link) {
    case SocialButtonLink::Facebook: return &GrownUps::FacebookLike;
    case SocialButtonLink::Website: return &GrownUps::WebsiteOpen;
    case SocialButtonLink::Instagram: return &GrownUps::InstagramLike;
  }
  throw Support::ArgumentOutOfRangeException("link", "Unknown social button link " + Support::Text(link));
}

void LogEvent(std::string_view name) { Quillon::Services::Bindings::Analytics::instance()->LogEvent(name); }

}  // namespace

GrownUps::GrownUps()
    : m_WebsiteLink(GrownUpsLinks::website), m_FaceBookLink(GrownUpsLinks::facebook),
      m_InstagramLink(GrownUpsLinks::instagram) {}

void GrownUps::Awake() {
  InstanceComponent::Awake();
  BindBackButton();
  InstantiateContent();
}

void GrownUps::BindBackButton() {
  Engine::Button* back = ButtonAt(m_Panel.get(), "Back");
  if (back == nullptr) {
    Log::Error("GrownUps: the panel lacks its \"Back\" button; only the back key closes the area");
    return;
  }
  const Engine::Handle<GrownUps> self(this);
  back->onClick().AddListener(Engine::EngineEvent<>::Listener([self] {
    if (self) self->OnBack();
  }));
}

void GrownUps::InstantiateContent() {
  Engine::GameObject* content = Engine::Resources::Load<Engine::GameObject>("GrownUpsContent");
  if (content == nullptr) {
    Log::Error("GrownUps: the template \"GrownUpsContent\" is not in the resources; the area stays empty");
    return;
  }
  if (!m_SlideContent) {
    Log::Error("GrownUps: no m_SlideContent to hold \"GrownUpsContent\"; the area stays empty");
    return;
  }
  Engine::Instantiate(content, m_SlideContent.get());
}

void GrownUps::Start() {
  // Moves the panel right by its own width: one 1080 wide starts at x = 1080. ShowDialog uses the
  // same offset as its closing target.
  if (m_Panel) m_Panel->set_localPosition(Engine::Vector3(PanelWidth(), 0, 0));
  const Engine::Handle<GrownUps> self(this);
  // Ties the panel's active flag to _dialogEnabled. ShowDialog reads that flag to tell whether the
  // area is open, so code that switches the panel directly would put the two out of step.
  _dialogEnabled.Subscribe([self](const bool& enabled) {
    if (self && self->m_Panel) self->m_Panel->gameObject()->SetActive(enabled);
  });
  BindWebsiteButton();
  BindSocialButtons();
}

void GrownUps::BindWebsiteButton() {
  // GetChild(0) needs at least one child, and there is none when the content template was missing.
  // Only the first child is searched for the button.
  if (!m_SlideContent || m_SlideContent->childCount() == 0) return;
  Engine::Button* website = ButtonAt(m_SlideContent->GetChild(0), "Footer/WebSiteUrlButton");
  if (website == nullptr) return;
  const Engine::Handle<GrownUps> self(this);
  website->onClick().AddListener(Engine::EngineEvent<>::Listener([self] {
    if (self) self->WebsiteOpen();
  }));
}

void GrownUps::BindSocialButtons() {
  if (!m_SlideContent) return;
  const Engine::Handle<GrownUps> self(this);
  for (SocialButton* button : m_SlideContent->GetComponentsInChildren<SocialButton>(true)) {
    // The page is chosen once, here, but its address is read at the click, so a link member
    // changed later still takes effect. An unknown link value throws and leaves the remaining
    // buttons unbound.
    void (GrownUps::*open)() = LinkAction(button->Link());
    button->OnButtonClick.Add(Support::Delegate<void()>([self, open] {
      if (self) (self.get()->*open)();
    }));
  }
}

void GrownUps::Open() {
  LogEvent("C_GrownUpsClick");
  IKidLock* gate = kidLock_.get();
  if (gate == nullptr) {
    Log::Error("GrownUps: no parental gate; the area stays closed");
    return;
  }
  const Engine::Handle<GrownUps> self(this);
  // Set before InitLock, so that the callback is in place however soon the gate grants access.
  gate->SetAccessGrantedDelegate([self] {
    if (!self) return;
    LogEvent("C_GrownUpsClickKidLockSolved");
    Log::Info("GrownUps Open");
    self->ShowDialog(true);
  });
  gate->InitLock();
}

void GrownUps::ShowDialog(bool value) {
  if (!m_Panel) {
    if (value) Log::Error("GrownUps: the area has no panel to show");
    return;
  }
  // The panel stays active until FinishClosing. An open request during the slide out is therefore
  // ignored, while a close request during the slide in passes and sends the panel back.
  if (value == m_Panel->gameObject()->activeSelf()) return;
  if (const Engine::Handle<GuiElementsManager>& elements = GuiElementsManager::Instance())
    elements->SetElementStatus("Dock", "GrownUpsDialog", value);
  const Engine::Handle<GrownUps> self(this);
  if (value) {
    // Comes before the slide because the subscription made in Start switches the panel on through
    // this value.
    _dialogEnabled.set_value(true);
    // Kept in m_Back because FinishClosing must unregister this same entity.
    m_Back = std::make_shared<BackEntity>([self] {
      if (self) self->OnBack();
    });
    if (const Engine::Handle<BackManager>& backManager = BackManager::Instance()) backManager->Register(m_Back);
    StartRoutine(FitContentHeight());
  }
  TweenAdaptive& slide = *TweenAdaptive::Begin(Engine::Handle<Engine::Transform>(m_Panel.get()));
  slide.DelayUpdateFrames(2);
  // The width is measured again at each close, so a panel resized since Start still moves out by
  // its full current width.
  const Engine::Vector3 target = value ? Engine::Vector3(0, 0, 0) : Engine::Vector3(PanelWidth(), 0, 0);
  slide.New<LocalPositionTA>().Set(target, 0.35f).SmoothOut(0.2f).SmoothIn(10);
  // Stays empty for opening. Only the slide out has work at its end, since the panel must remain
  // active while it is still moving.
  std::function<void()> atEnd;
  if (!value)
    atEnd = [self] {
      if (self) self->FinishClosing();
    };
  slide.FinishMethod(std::move(atEnd)).Go();
}

void GrownUps::FinishClosing() {
  // Once this has switched the panel off, ShowDialog(true) gets past its comparison with the
  // active flag again.
  _dialogEnabled.set_value(false);
  if (const Engine::Handle<BackManager>& backManager = BackManager::Instance()) backManager->Unregister(m_Back);
  m_Back = nullptr;
}

void GrownUps::OnBack() {
  Log::Info("GrownUps Close");
  ShowDialog(false);
}

void GrownUps::FacebookLike() {
  Log::Info("GrownUps FacebookLike");
  Engine::Application::OpenURL(m_FaceBookLink);
}

void GrownUps::WebsiteOpen() {
  Log::Info("GrownUps WebsiteOpen");
  Engine::Application::OpenURL(m_WebsiteLink);
}

void GrownUps::InstagramLike() {
  Log::Info("GrownUps InstagramLike");
  Engine::Application::OpenURL(m_InstagramLink);
}

Engine::Routine GrownUps::FitContentHeight() {
  for (int frame = 0; frame < 5; ++frame) {
    co_yield Engine::WaitForEndOfFrame{};
    SetContentHeight();
  }
}

// Adds up the direct children: heights of 300 and 450 give 750, and no children give 0. Inactive
// children count too, gaps between children do not, and a child without a RectTransform is
// skipped. The width is kept.
void GrownUps::SetContentHeight() {
  if (!m_SlideContent) return;
  float height = 0;
  for (int32_t i = 0; i < m_SlideContent->childCount(); ++i)
    if (const auto* child = dynamic_cast<const Engine::RectTransform*>(m_SlideContent->GetChild(i)))
      height += child->rect().height();
  Engine::Vector2 size = m_SlideContent->sizeDelta();
  size.y = height;
  m_SlideContent->set_sizeDelta(size);
}

float GrownUps::PanelWidth() const { return m_Panel ? m_Panel->rect().width() : 0; }

// The gate, _dialogEnabled and m_Back are left out, being state of the running area.
void GrownUps::VisitFields(Engine::FieldVisitor& v) {
  v("m_WebsiteLink", m_WebsiteLink);
  v("m_FaceBookLink", m_FaceBookLink);
  v("m_InstagramLink", m_InstagramLink);
  v("m_Panel", m_Panel);
  v("m_SlideContent", m_SlideContent);
}
