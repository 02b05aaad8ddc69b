/*
 * Runs a page of app advertisements that slides in from the side. Setup starts a routine that
 * loads the stored pictures, and Fill then builds the banner, one row per further app and the
 * footer. OpenStore and OnBack both go through ShowDialog, which moves the panel, keeps the
 * back-button entry and starts the layout of the rows. Filling and opening can happen in either
 * order; m_AppsLoaded and isTextAndScrollSetup record what is done. Links are opened only from
 * callbacks handed to PassGate.
 */
#include "External/Services/Moreapps/Runtime/MoreApps.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Guielements/Runtime/PanelSlide.hpp"
#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"
#include "External/Services/Moreapps/Runtime/MAServicesData.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsFeedRules.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsLanguages.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsLinks.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Task.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/CustomWait.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scenes/Instantiate.hpp"

namespace {

void LogEvent(const std::string& name) { Quillon::Services::Bindings::Analytics::instance()->LogEvent(name); }

// The whole picture, pivot at its centre.
Engine::Sprite* WholeSprite(Engine::Texture2D* picture) {
  return Engine::Sprite::Create(
      picture, Engine::Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())),
      Engine::Vector2(0.5f, 0.5f));
}

// Null for a missing image as well as for one without a button; SetButtonEvent accepts that.
Engine::Button* ButtonOf(const Engine::Handle<Engine::Image>& image) {
  return image ? image->GetComponent<Engine::Button>() : nullptr;
}

}  // namespace

Engine::Handle<MoreApps>& MoreApps::Instance() {
  static Engine::PerEngine<Engine::Handle<MoreApps>> instance;
  return instance.Get();
}

void MoreApps::RegisterMessages(Engine::MessageTable& table) { table.Add("OnBackButton", &MoreApps::OnBackButton); }

void MoreApps::Awake() { Instance() = this; }

void MoreApps::OnDestroy() {
  // Clears the instance only if it is still this page, so destroying an old page doesn't remove a
  // newer one.
  if (Instance().get() == this) Instance() = nullptr;
}

void MoreApps::Start() {
  Engine::Transform* panel = transform()->Find("Panel");
  m_Dialog = panel != nullptr ? dynamic_cast<Engine::RectTransform*>(panel) : nullptr;
  if (m_Dialog) {
    // Parks the panel one full width to the right, where the first opening slide starts; at a
    // width of 1080 that is x = 1080. PanelWidth needs m_Dialog to be set already.
    m_Dialog->set_localPosition(Engine::Vector3(PanelWidth(), 0, 0));
    m_Dialog->gameObject()->SetActive(false);
  } else {
    Log::Error("MoreApps: the page lacks its \"Panel\"; it cannot open");
  }
  // The returned pointer isn't used; the call is made to cache the record early or log that it
  // can't be read.
  MAServicesData::GetData();
  PreOpenInit();
}

void MoreApps::OpenStore() {
  Log::Info("MoreApps Open");
  // Until a fill has succeeded, each opening shows the preloader and starts the preparation again.
  if (!m_AppsLoaded) {
    if (m_Preloader) m_Preloader->SetActive(true);
    PreOpenInit();
  }
  ShowDialog(true);
}

void MoreApps::OnBackButton() {
  using Tamo::Services::Sound::SoundManager;
  if (const Engine::Handle<SoundManager>& sounds = SoundManager::Instance())
    sounds->CreateAudioElement("ButtonClick", Engine::Handle<Engine::Transform>(transform()));
  OnBack();
}

void MoreApps::OnBack() {
  Log::Info("MoreApps OnBack");
  ShowDialog(false);
}

void MoreApps::ShowDialog(bool value) {
  if (const Engine::Handle<GuiElementsManager>& elements = GuiElementsManager::Instance())
    elements->SetElementStatus("Dock", "MoreApps", value);
  // Recorded even without a panel, because LayOutRowsThatCameLate reads it to choose when to lay
  // out.
  m_DialogOpened = value;
  if (!m_Dialog) return;
  const Engine::Handle<MoreApps> self(this);
  if (!value) {
    // The panel stays active until the slide is over; FinishClosing then hides it. The handle
    // guards against the page being destroyed during the slide.
    SlidePanel(*m_Dialog, Engine::Vector3(PanelWidth(), 0, 0), [self] {
      if (self) self->FinishClosing();
    });
    return;
  }
  m_Dialog->gameObject()->SetActive(true);
  // The flag is set before the routine runs, so reopening doesn't start a second layout.
  // LayOutRowsThatCameLate clears it when rows arrive while the page is closed.
  if (!isTextAndScrollSetup) {
    isTextAndScrollSetup = true;
    StartRoutine(SetupTextAndScrollView());
  }
  // The entry lives until FinishClosing, so reopening during the closing slide doesn't register a
  // second one.
  if (!m_Back) {
    m_Back = std::make_shared<BackEntity>([self] {
      if (self) self->OnBack();
    });
    if (const Engine::Handle<BackManager>& backManager = BackManager::Instance()) backManager->Register(m_Back);
  }
  SlidePanel(*m_Dialog, Engine::Vector3(0, 0, 0), {});
}

void MoreApps::FinishClosing() {
  if (m_Dialog) m_Dialog->gameObject()->SetActive(false);
  // Unregister needs the same entry that was registered, so the pointer is cleared only
  // afterwards.
  if (const Engine::Handle<BackManager>& backManager = BackManager::Instance()) backManager->Unregister(m_Back);
  m_Back = nullptr;
}

Engine::Routine MoreApps::SetupTextAndScrollView() {
  // Waits for the end of the frame so that the positions read below include this frame's layout of
  // new rows.
  co_yield Engine::WaitForEndOfFrame{};
  // Leaves the preloader visible while the list is empty; the layout runs again once rows have
  // been added.
  if (!m_BannerParent || m_BannerParent->childCount() == 0) co_return;
  const auto* last =
      dynamic_cast<const Engine::RectTransform*>(m_BannerParent->GetChild(m_BannerParent->childCount() - 1));
  const float y = last != nullptr ? last->anchoredPosition().y : 0;
  // The last row's y falls as the list grows, so subtracting it gives the height: with y = -600, h
  // = 165 + 600 + 40 = 805.
  const float h = 165 - y + 40;
  Engine::Vector2 listSize = m_BannerParent->sizeDelta();
  listSize.y = h;
  m_BannerParent->set_sizeDelta(listSize);
  const float listY = m_BannerParent->anchoredPosition().y;
  if (m_Footer) m_Footer->set_anchoredPosition(Engine::Vector2(0, listY - h));
  if (m_ScrollContent) {
    Engine::Vector2 contentSize = m_ScrollContent->sizeDelta();
    // Covers the list's offset, its height and a fixed 540. With h = 805 and listY = -300 the
    // content is 805 + 300 + 540 = 1645 high, and the footer sits at -300 - 805 = -1105.
    contentSize.y = h - listY + 540;
    m_ScrollContent->set_sizeDelta(contentSize);
  }
  if (m_Preloader) m_Preloader->SetActive(false);
}

void MoreApps::Setup() {
  if (m_AppsLoaded) return;
  // A newer call replaces a fill that is still waiting for pictures, so two fills can't both add
  // rows.
  if (setupRoutine_) StopRoutine(setupRoutine_);
  setupRoutine_ = StartRoutine(FillFromStoredPictures());
}

Engine::Routine MoreApps::FillFromStoredPictures() {
  const std::optional<std::string> folder = PictureFolder();
  if (!folder) co_return;
  // Copied because m_MoreAppsInfo may be replaced during the wait; names, links and pictures must
  // come from the same feed.
  const MoreAppsInfo info = m_MoreAppsInfo;
  const std::vector<MoreAppsOtherApps> apps = AcceptedApps(info);
  // The order here fixes the indices used in Fill: 0 is the main picture, 1 the main icon and i +
  // 2 the icon of app i. With two apps there are four pictures, and the second app uses
  // pictures[3].
  std::vector<std::string> names{"Main", "MainIcon"};
  for (const MoreAppsOtherApps& app : apps) names.push_back(app.Name);
  // Shared because the wait's predicate keeps its own reference to the tasks.
  auto loads = std::make_shared<std::vector<Engine::Task<Engine::Texture2D*>>>();
  for (const std::string& name : names) loads->push_back(LoadPersistentImage(*folder + name + ".png"));
  // Made before the yield: g++ 12 destroys the temporaries of a co_yield expression twice.
  auto loaded = std::make_shared<Engine::WaitUntil>([loads] {
    return std::all_of(loads->begin(), loads->end(), [](const auto& load) { return load.IsCompleted(); });
  });
  co_yield loaded;
  std::vector<Engine::Texture2D*> pictures;
  for (const Engine::Task<Engine::Texture2D*>& load : *loads) pictures.push_back(load.Result());
  // All or nothing: a single missing picture leaves the page unfilled. m_AppsLoaded then stays
  // false, so a later Setup can try again.
  if (std::find(pictures.begin(), pictures.end(), nullptr) != pictures.end()) {
    Log::Warning("MoreApps: pictures of the stored apps are missing; the page stays empty");
    // No sprite uses the loaded pictures yet, so they have to be destroyed here.
    for (Engine::Texture2D* picture : pictures)
      if (picture != nullptr) Engine::Object::Destroy(picture);
    co_return;
  }
  try {
    Fill(info, apps, pictures);
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current());
  }
}

void MoreApps::Fill(const MoreAppsInfo& info, const std::vector<MoreAppsOtherApps>& apps,
                    const std::vector<Engine::Texture2D*>& pictures) {
  LoadDescriptionTexts(info, apps);
  if (m_MainBanner) {
    if (m_MainBanner->m_FeaturedImage) m_MainBanner->m_FeaturedImage->set_sprite(WholeSprite(pictures[0]));
    FillRow(*m_MainBanner, pictures[1], info.MainBannerAppName, info.MainBannerAppDescriptionKey,
            info.MainBannerClickUrl, info.MainBannerVideoUrl);
  }
  if (!apps.empty() && (!m_BannerReference || !m_BannerParent))
    Log::Error("MoreApps: the page lacks its row template or its list; the further apps are not shown");
  for (size_t i = 0; i < apps.size() && m_BannerReference && m_BannerParent; ++i) {
    const MoreAppsOtherApps& app = apps[i];
    Engine::GameObject* copy = Engine::Instantiate(m_BannerReference.get(), m_BannerParent.get());
    copy->set_name(app.Name);
    // A copy takes over the template's active state, so a hidden template would give hidden rows
    // without this.
    copy->SetActive(true);
    MoreAppsButton* row = copy->GetComponent<MoreAppsButton>();
    // A copy without the row component stays in the list but isn't filled.
    if (row == nullptr) continue;
    // Hides the video button only for an empty id. An id that is refused later leaves the button
    // visible but without an action.
    if (row->m_WatchVideo) row->m_WatchVideo->gameObject()->SetActive(!app.VideoUrl.empty());
    FillRow(*row, pictures[i + 2], app.Name, app.DescriptionKey, app.ClickUrl, app.VideoUrl);
  }
  BindFooter(info.RateUrl);
  // Set after rows and listeners are in place; from then on Setup returns at once, so neither is
  // added twice.
  m_AppsLoaded = true;
  LayOutRowsThatCameLate();
}

void MoreApps::FillRow(MoreAppsButton& row, Engine::Texture2D* icon, const std::string& name,
                       const std::string& descriptionKey, const std::string& clickUrl, const std::string& videoId) {
  if (row.m_Icon) row.m_Icon->set_sprite(WholeSprite(icon));
  if (row.m_AppName) row.m_AppName->set_text(name);
  if (row.m_Description)
    if (auto* description = row.m_Description->GetComponent<LocalizedText>())
      description->ReTranslateWithKey(descriptionKey);
  SetButtonEvent(row.m_Open.get(), clickUrl, name);
  // The icon opens the same link as the open button if it has a button of its own.
  SetButtonEvent(ButtonOf(row.m_Icon), clickUrl, name);
  SetVideoButtonEvent(row.m_WatchVideo.get(), videoId, name);
}

void MoreApps::LoadDescriptionTexts(const MoreAppsInfo& info, const std::vector<MoreAppsOtherApps>& apps) {
  const Engine::Handle<LanguageManager>& manager = LanguageManager::Instance();
  if (!manager || info.Languages.empty()) return;
  // A set, so a key shared by several apps is passed on once.
  std::set<std::string> untranslated;
  auto consider = [&](const std::string& key) {
    LanguageId language = LanguageId::Unknown;
    if (!key.empty() && manager->GetTextValue(key, language) == "???" + key) untranslated.insert(key);
  };
  consider(info.MainBannerAppDescriptionKey);
  for (const MoreAppsOtherApps& app : apps) consider(app.DescriptionKey);
  if (untranslated.empty()) return;
  // Select may give no table, and then nothing is loaded. The false means that the texts aren't
  // URL-unescaped.
  if (std::optional<std::string> table = MoreAppsLanguages::Select(info.Languages, untranslated))
    manager->Load_JsonFile(*table, false);
}

void MoreApps::BindFooter(const std::string& rateUrl) {
  const Engine::Handle<MoreApps> self(this);
  if (m_RateButton) {
    // Checked before binding, so a refused link is logged while the page is filled and not at the
    // first click.
    if (MoreAppsFeedRules::IsOpenableLink(rateUrl))
      m_RateButton->onClick().AddListener(Engine::EngineEvent<>::Listener([self, rateUrl] {
        if (self) self->RateApp(rateUrl);
      }));
    else
      Log::Error(
          "MoreApps: the rate link is refused (only http, https and market links open); the button opens nothing");
  }
  if (m_WebsiteButton)
    m_WebsiteButton->onClick().AddListener(Engine::EngineEvent<>::Listener([self] {
      if (self) self->OpenWebsite();
    }));
}

void MoreApps::LayOutRowsThatCameLate() {
  // If no layout has been started, the next opening does it anyway.
  if (!isTextAndScrollSetup) return;
  // An open page is laid out again right away, since its earlier layout ran without these rows.
  if (m_DialogOpened)
    StartRoutine(SetupTextAndScrollView());
  else
    isTextAndScrollSetup = false;  // the next opening lays them out
}

void MoreApps::RateApp(const std::string& url) {
  Log::Info("MoreApps RateApp");
  // Checked here as well, so a call that doesn't come from the bound button follows the same rule.
  if (!MoreAppsFeedRules::IsOpenableLink(url)) {
    Log::Error("MoreApps: the rate link is refused (only http, https and market links open)");
    return;
  }
  PassGate([url] { Engine::Application::OpenURL(url); });
}

void MoreApps::OpenWebsite() {
  Log::Info("MoreApps OpenWebsite");
  // The address is a constant of the program and not feed data, so it isn't checked against the
  // link rules.
  PassGate([] { Engine::Application::OpenURL(std::string(MoreAppsLinks::website)); });
}

void MoreApps::SetButtonEvent(Engine::Button* button, const std::string& url, const std::string& appName) {
  if (button == nullptr) return;
  if (!MoreAppsFeedRules::IsOpenableLink(url)) {
    Log::Error("MoreApps: the link of \"" + appName + "\" is refused (only http, https and market links open); " +
               button->gameObject()->name() + " opens nothing");
    return;
  }
  // For an app named "Puzzle" the logged event is "MA_Click_Puzzle".
  AddGatedLink(*button, url, "MA_Click_" + appName);
}

void MoreApps::SetVideoButtonEvent(Engine::Button* button, const std::string& videoId, const std::string& appName) {
  // An empty id means that the app has no video and isn't logged as an error.
  if (button == nullptr || videoId.empty()) return;
  if (!MoreAppsFeedRules::IsVideoId(videoId)) {
    Log::Error("MoreApps: the video of \"" + appName + "\" is refused (an id is 1 to 64 of A-Z, a-z, 0-9, _ and -)");
    return;
  }
  // The feed supplies only the id, which is appended to a fixed address after the check, so it
  // can't choose another site.
  AddGatedLink(*button, std::string(MoreAppsLinks::videoWatch) + videoId, "MA_Watch_" + appName);
}

// The listener holds its own copies of address and event name, because the strings passed in may
// be gone by the time of the click.
void MoreApps::AddGatedLink(Engine::Button& button, const std::string& url, const std::string& event) {
  const Engine::Handle<MoreApps> self(this);
  button.onClick().AddListener(Engine::EngineEvent<>::Listener([self, url, event] {
    if (!self) return;
    self->PassGate([url, event] {
      // Logged inside the granted callback, so a click that doesn't pass the gate isn't counted.
      LogEvent(event);
      Engine::Application::OpenURL(url);
    });
  }));
}

void MoreApps::PassGate(std::function<void()> granted) {
  IKidLock* gate = kidLock.get();
  // Without a gate the action is dropped, never run directly.
  if (gate == nullptr) {
    Log::Error("MoreApps: no parental gate; the link stays closed");
    return;
  }
  // The action is handed over before the lock starts, so it is in place whenever the gate grants
  // access.
  gate->SetAccessGrantedDelegate(std::move(granted));
  gate->InitLock();
}

// Zero without a panel, so callers need no check of their own.
float MoreApps::PanelWidth() const { return m_Dialog ? m_Dialog->rect().width() : 0; }

// The gate isn't among these fields and must be set in code. m_Dialog is missing too, as Start
// finds it by name.
void MoreApps::VisitFields(Engine::FieldVisitor& v) {
  v("m_Preloader", m_Preloader);
  v("m_MainBanner", m_MainBanner);
  v("m_BannerReference", m_BannerReference);
  v("m_BannerParent", m_BannerParent);
  v("m_Footer", m_Footer);
  v("m_ScrollContent", m_ScrollContent);
  v("m_RateButton", m_RateButton);
  v("m_WebsiteButton", m_WebsiteButton);
}
