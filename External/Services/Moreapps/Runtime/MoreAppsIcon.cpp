/*
 * Takes the icon from hidden to shown. Start hides it and waits for the shared version; Init in
 * the base class then downloads the feed or reads the stored reply, and a reply that can be read
 * leads to Setup. Setup starts a routine that loads the picture and unhides the element only once
 * the picture is there. A tap arrives as the message "OpenStore" and is passed on to the page.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsIcon.hpp"

#include <memory>
#include <optional>
#include <string>

#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Moreapps/Runtime/MAServicesData.hpp"
#include "External/Services/Moreapps/Runtime/MoreApps.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBase.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Task.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/CustomWait.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

Engine::Handle<MoreAppsIcon>& MoreAppsIcon::Instance() {
  static Engine::PerEngine<Engine::Handle<MoreAppsIcon>> instance;
  return instance.Get();
}

void MoreAppsIcon::RegisterMessages(Engine::MessageTable& table) { table.Add("OpenStore", &MoreAppsIcon::OpenStore); }

void MoreAppsIcon::Awake() { Instance() = this; }

void MoreAppsIcon::OnDestroy() {
  // Another icon may have taken the slot in its own Awake, so only the icon still registered
  // clears it.
  if (Instance().get() == this) Instance() = nullptr;
}

void MoreAppsIcon::Start() {
  using Quillon::Services::Functional::Option;
  SetGuiObjects(false);
  MAServicesData::GetData();
  // The version can arrive after the icon is destroyed, so the callback keeps a handle it can test
  // instead of a bare this.
  const Engine::Handle<MoreAppsIcon> self(this);
  MoreAppsBase::moreAppsVersionFuture().value().Subscribe([self](const Option<std::string>& remote) {
    if (!self) return;
    // "-" is itself a valid folder name, so Init handles a failed request like any other version:
    // it starts a download unless "-" is the stored one.
    self->m_RemoteVersion = remote.GetOrElse("-");
    self->Init();
  });
}

void MoreAppsIcon::SetGuiObjects(bool visible) {
  // The status is the reverse of visible: true hides the element for this owner.
  if (const Engine::Handle<GuiElementsManager>& elements = GuiElementsManager::Instance())
    elements->SetElementStatus("MoreAppsIcon", "Creator", !visible);
}

void MoreAppsIcon::Setup() {
  // Setup can run again while a picture is still loading; stopping the earlier routine keeps two
  // loads from both setting the sprite.
  if (setupRoutine_) StopRoutine(setupRoutine_);
  setupRoutine_ = StartRoutine(ShowStoredPicture());
}

Engine::Routine MoreAppsIcon::ShowStoredPicture() {
  const std::optional<std::string> folder = PictureFolder();
  if (!folder) co_return;
  Engine::Task<Engine::Texture2D*> loading = LoadPersistentImage(*folder + "Icon.png");
  // Made before the yield: g++ 12 destroys the temporaries of a co_yield expression twice.
  auto loaded = std::make_shared<Engine::WaitUntil>([loading] { return loading.IsCompleted(); });
  co_yield loaded;
  Engine::Texture2D* picture = loading.Result();
  if (picture == nullptr) co_return;
  SetGuiObjects(true);
  if (!m_Sprite) {
    Log::Error("MoreAppsIcon: no m_Sprite to show the picture");
    co_return;
  }
  // The rectangle covers the whole texture, and the pivot (0.5, 0.5) is its centre.
  m_Sprite->set_sprite(Engine::Sprite::Create(
      picture, Engine::Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())),
      Engine::Vector2(0.5f, 0.5f)));
  // Must follow set_sprite, because the native size is taken from the sprite now shown.
  m_Sprite->SetNativeSize();
}

void MoreAppsIcon::OpenStore() {
  using Tamo::Services::Sound::SoundManager;
  if (const Engine::Handle<SoundManager>& sounds = SoundManager::Instance())
    sounds->CreateAudioElement("ButtonClick", Engine::Handle<Engine::Transform>(transform()));
  Quillon::Services::Bindings::Analytics::instance()->LogEvent("MA_Open");
  if (const Engine::Handle<MoreApps>& page = MoreApps::Instance()) {
    page->OpenStore();
    return;
  }
  Log::Error("MoreAppsIcon: there is no more-apps page to open");
}

void MoreAppsIcon::VisitFields(Engine::FieldVisitor& v) { v("m_Sprite", m_Sprite); }
