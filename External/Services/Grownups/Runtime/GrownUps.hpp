#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Backbutton/Runtime/BackEntity.hpp"
#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/async/AsyncReactiveProperty.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/RectTransform.hpp"

// The grown-ups area, on the root of the template "GrownUps": the panel m_Panel with the content
// template "GrownUpsContent" (copied under m_SlideContent when the area is created) and links to the
// maker's web site and social pages. It opens only through the parental gate, slides in from the
// right and is open while the panel is active, which follows dialogEnabled. While open it hides the
// HUD's "Dock" elements under the owner "GrownUpsDialog" (released as soon as the close starts) and
// its back handler is on BackManager's stack until the slide out ends. A missing panel, "Back" button,
// content holder or content template is a template error, logged when the area is created. Reached
// through Instance(). Main thread only.
class GrownUps : public InstanceComponent<GrownUps> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GrownUps";

  // The links start as the build settings LINKS_WEBSITE, LINKS_FACEBOOK and LINKS_INSTAGRAM.
  GrownUps();

  // Keeps the parental gate in front of the area.
  void Init(KidLockRef kidLock) { kidLock_ = std::move(kidLock); }
  const KidLockRef& kidLock() const { return kidLock_; }
  Engine::ReadOnlyAsyncReactiveProperty<bool> dialogEnabled() const { return _dialogEnabled.ReadOnly(); }

  // The instance hook, then the panel's "Back" button calls OnBack and the content is copied in.
  void Awake() override;
  // Puts the panel off the screen on the right, makes it follow dialogEnabled, and binds the content's
  // "Footer/WebSiteUrlButton" (when present) and every SocialButton to their links.
  void Start() override;

  // Sends "C_GrownUpsClick", then asks the gate; once it is solved sends
  // "C_GrownUpsClickKidLockSolved", logs "GrownUps Open" and opens. A cancelled gate does nothing more,
  // and without a gate nothing opens (logged).
  void Open();
  // Slides the panel in (true) or out (false) after 2 rendered frames; nothing when the panel's
  // active flag already equals value. Opening also fits the content's height on the next 5 frames.
  void ShowDialog(bool value);
  // Logs "GrownUps Close" and slides out.
  void OnBack();
  // Each logs "GrownUps " + its name and asks the platform to open its link.
  void FacebookLike();
  void WebsiteOpen();
  void InstagramLike();

  void VisitFields(Engine::FieldVisitor& v) override;

  std::string m_WebsiteLink;
  std::string m_FaceBookLink;
  std::string m_InstagramLink;
  Engine::Handle<Engine::RectTransform> m_Panel;
  Engine::Handle<Engine::RectTransform> m_SlideContent;

 private:
  void BindBackButton();
  void InstantiateContent();
  void BindWebsiteButton();
  void BindSocialButtons();
  void FinishClosing();
  // At the end of each of the next 5 frames, m_SlideContent's height becomes the sum of the heights of
  // its direct children, so that the content's layout can settle.
  Engine::Routine FitContentHeight();
  void SetContentHeight();
  float PanelWidth() const;

  Engine::AsyncReactiveProperty<bool> _dialogEnabled{false};
  KidLockRef kidLock_;
  // The back handler while the panel is open, else null.
  std::shared_ptr<BackEntity> m_Back;
};
