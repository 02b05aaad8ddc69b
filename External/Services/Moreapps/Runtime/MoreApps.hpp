#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Backbutton/Runtime/BackEntity.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBase.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsButton.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineHandle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {
class Texture2D;
}

// The more-apps page, on the root of the template "MoreApps": the panel "Panel" slides in from the
// right with the featured app, one copy of m_BannerReference per further app under m_BannerParent,
// and a footer with the rate and web-site buttons. Every outbound link runs only after the parental
// gate was answered, and only an http, https or market link from the feed gets a button (a video only
// an id of [A-Za-z0-9_-]{1,64}); a refused one is logged and opens nothing. While open the page hides
// the HUD's "Dock" elements under the owner "MoreApps" and its back handler is on BackManager's stack
// until the slide out ends. The content is filled once, from the pictures of the stored version.
// Reached through Instance(). Main thread only.
class MoreApps : public MoreAppsBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreApps";

  // The page; empty before it wakes and after it is destroyed. One per engine context.
  static Engine::Handle<MoreApps>& Instance();
  // "OnBackButton", for the template's back button.
  static void RegisterMessages(Engine::MessageTable& table);

  void Awake() override;
  void OnDestroy() override;
  // Puts the panel off the right edge, deactivated, then starts the feed (PreOpenInit).
  void Start() override;

  // Logs "MoreApps Open"; before the apps are loaded it shows the preloader and starts the feed again.
  // Then opens the panel.
  void OpenStore();
  // "ButtonClick", then OnBack.
  void OnBackButton();
  // Logs "MoreApps OnBack" and closes the panel.
  void OnBack();
  bool IsOpened() const { return m_DialogOpened; }
  // Opens (true) or closes (false) the panel: the slide starts after 2 rendered frames and takes
  // 0.35 s; a close deactivates the panel and lets go of the back key at its end. The first opening
  // lays out the rows (SetupTextAndScrollView).
  void ShowDialog(bool value);
  // Loads the pictures of the stored version, then, when every one is there, fills the page from
  // m_MoreAppsInfo once (m_AppsLoaded); with a picture missing nothing changes. A later call while
  // pictures load starts over.
  void Setup() override;
  // Logs "MoreApps RateApp"; after the gate opens the link when it is one the page may open.
  void RateApp(const std::string& url);
  // Logs "MoreApps OpenWebsite"; after the gate opens the maker's web site.
  void OpenWebsite();
  // A click passes the gate, then sends "MA_Click_" + appName and opens url. A url the page may not
  // open adds nothing (logged).
  void SetButtonEvent(Engine::Button* button, const std::string& url, const std::string& appName);
  // As SetButtonEvent with "MA_Watch_" and the video host's watch address + videoId; an empty id adds
  // nothing, an id of other characters adds nothing (logged).
  void SetVideoButtonEvent(Engine::Button* button, const std::string& videoId, const std::string& appName);
  // At the end of the frame, sizes the list to its last row (h = 165 − its anchored y + 40), moves
  // the footer below it, sizes the scroll content and hides the preloader; nothing without rows.
  Engine::Routine SetupTextAndScrollView();

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> m_Preloader;
  Engine::Handle<MoreAppsButton> m_MainBanner;
  // An inactive row holding a MoreAppsButton.
  Engine::Handle<Engine::GameObject> m_BannerReference;
  Engine::Handle<Engine::RectTransform> m_BannerParent;
  Engine::Handle<Engine::RectTransform> m_Footer;
  Engine::Handle<Engine::RectTransform> m_ScrollContent;
  Engine::Handle<Engine::Button> m_RateButton;
  Engine::Handle<Engine::Button> m_WebsiteButton;
  bool isTextAndScrollSetup = false;
  bool m_AppsLoaded = false;
  bool m_DialogOpened = false;
  // The child "Panel", found at start.
  Engine::Handle<Engine::RectTransform> m_Dialog;
  // The back handler while the panel is open, else null.
  std::shared_ptr<BackEntity> m_Back;

 private:
  Engine::Routine FillFromStoredPictures();
  void Fill(const MoreAppsInfo& info, const std::vector<MoreAppsOtherApps>& apps,
            const std::vector<Engine::Texture2D*>& pictures);
  void FillRow(MoreAppsButton& row, Engine::Texture2D* icon, const std::string& name, const std::string& descriptionKey,
               const std::string& clickUrl, const std::string& videoId);
  void LoadDescriptionTexts(const MoreAppsInfo& info, const std::vector<MoreAppsOtherApps>& apps);
  void BindFooter(const std::string& rateUrl);
  void LayOutRowsThatCameLate();
  // A click passes the gate, then sends the event and opens the url.
  void AddGatedLink(Engine::Button& button, const std::string& url, const std::string& event);
  // Runs granted once the gate is answered; without a gate nothing runs (logged).
  void PassGate(std::function<void()> granted);
  void FinishClosing();
  float PanelWidth() const;

  Engine::RoutineHandle setupRoutine_;
};
