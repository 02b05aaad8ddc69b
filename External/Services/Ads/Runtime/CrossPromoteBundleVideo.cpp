/*
 * Takes one cross-promotion card from loading to closing. LoadAd fills m_Data from the provider,
 * IsAllLoaded tests it, and InitAd puts it on screen and starts the timed routine that brings up
 * the close button. The closing handlers go through Close, which resets the panels before any
 * finish action runs. Start also switches everything off, so a card shown before Start has run is
 * hidden again.
 */
#include "External/Services/Ads/Runtime/CrossPromoteBundleVideo.hpp"

#include <utility>

#include "External/Services/Ads/Runtime/CrossPromoteAddDataProvider.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/animation/VideoPlayer.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/files/Files.hpp"
#include "engine/input/Screen.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

// An empty handle is skipped, so a template may leave out a panel or button.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void CrossPromoteBundleVideo::RegisterMessages(Engine::MessageTable& table) {
  table.Add("OnButtonCloseAd", &CrossPromoteBundleVideo::OnButtonCloseAd);
  table.Add("OnButtonOpenStore", &CrossPromoteBundleVideo::OnButtonOpenStore);
  table.Add("CompleteDialogClose", &CrossPromoteBundleVideo::CompleteDialogClose);
  table.Add("InitVideo", &CrossPromoteBundleVideo::InitVideo);
}

void CrossPromoteBundleVideo::VisitFields(Engine::FieldVisitor& v) {
  v("m_Player", m_Player);
  v("m_Background", m_Background);
  v("m_Icon", m_Icon);
  v("m_AppName", m_AppName);
  v("m_CloseButton", m_CloseButton);
  v("m_ImagePanel", m_ImagePanel);
  v("m_VideoPanel", m_VideoPanel);
}

// The video player's events reach the two video handlers while this view lives.
void CrossPromoteBundleVideo::Awake() {
  InstanceComponent::Awake();
  // Both delegates are kept as members because OnDestroy has to remove the same ones that are
  // added here.
  videoComplete_ = [this](Engine::VideoPlayer* source) { OnVideoComplete(source); };
  videoError_ = [this](Engine::VideoPlayer* source, const std::string& message) { OnVideoError(source, message); };
  if (m_Player) {
    m_Player->loopPointReached.Add(videoComplete_);
    m_Player->errorReceived.Add(videoError_);
  }
}

void CrossPromoteBundleVideo::Start() { SetInitialState(); }

// A close-button wait cut off here is not resumed on enabling; the next InitAd starts a new one.
void CrossPromoteBundleVideo::OnDisable() { StopAllRoutines(); }

void CrossPromoteBundleVideo::OnDestroy() {
  InstanceComponent::OnDestroy();
  // The player can outlive this view, and its events would then call handlers through a dangling
  // this.
  if (m_Player) {
    m_Player->loopPointReached.Remove(videoComplete_);
    m_Player->errorReceived.Remove(videoError_);
  }
}

bool CrossPromoteBundleVideo::LoadAd() {
  Engine::Handle<CrossPromoteAddDataProvider> provider = CrossPromoteAddDataProvider::Instance();
  // A failed load also replaces the held card, so data() does not go on reporting the previous
  // one.
  m_Data = provider ? provider->GetAddData() : Functional::None::_;
  return m_Data.isSome();
}

bool CrossPromoteBundleVideo::IsAllLoaded() const {
  if (m_Data.isNone()) return false;
  const CrossPromoteAddData& card = m_Data.unsafeGet();
  return !card.Name.empty() && !card.Title.empty() && !card.Url.empty() && card.Image && card.Icon;
}

void CrossPromoteBundleVideo::InitAd() {
  // Without a held card the panel still comes on, showing whatever the images had before, so
  // callers check LoadAd and IsAllLoaded first.
  if (m_Data.isSome()) {
    const CrossPromoteAddData& card = m_Data.unsafeGet();
    if (m_Background) m_Background->set_sprite(card.Image.get());
    if (m_Icon) m_Icon->set_sprite(card.Icon.get());
    if (m_AppName) m_AppName->set_text(card.Title);
  }
  cardOnScreen_ = true;
  SetActive(m_ImagePanel, true);
  SetActive(m_CloseButton, false);
  // A wait left over from an earlier card would end too early for this one: a card shown 3 s after
  // the last would get its close button after 2 s instead of 5.
  if (cor) StopRoutine(cor);
  cor = StartRoutine(ShowCloseButtonDelayed(CLOSE_BUTTON_DELAY));
}

Engine::Routine CrossPromoteBundleVideo::ShowCloseButtonDelayed(float delay) {
  Log::Debug(Support::Format("Delay: {0}", delay));
  float passed = 0;
  // Yields before adding, so the time counted is that of the frame it resumes in. With a delay of
  // 5 and frames of 0.5 s it yields ten times; a delay of 0 or less switches the button on without
  // waiting.
  while (passed < delay) {
    co_yield nullptr;
    passed += Engine::Time::deltaTime();
  }
  SetActive(m_CloseButton, true);
}

void CrossPromoteBundleVideo::SetInitialState() {
  cardOnScreen_ = false;
  SetActive(m_VideoPanel, false);
  SetActive(m_ImagePanel, false);
  SetActive(m_CloseButton, false);
}

// Replaces both actions together; earlier ones that have not run are dropped. Either may be empty,
// since RunOnce tests before calling.
void CrossPromoteBundleVideo::SetFinishAction(std::function<void()> completed, std::function<void()> failed) {
  m_CompleteAction = std::move(completed);
  m_FailedAction = std::move(failed);
}

void CrossPromoteBundleVideo::RunOnce(std::function<void()>& action) {
  // The slot is emptied before the call, so an action may set new finish actions or close the view
  // again without being run twice or wiping what it has just set.
  std::function<void()> run = std::exchange(action, nullptr);
  if (run) run();
}

void CrossPromoteBundleVideo::Close() {
  Engine::Screen::set_sleepTimeout(Engine::Screen::kSystemSetting);
  SetInitialState();
}

void CrossPromoteBundleVideo::OnButtonCloseAd() {
  // Closing comes first, so the action finds isCardOnScreen() false and can show the next card
  // without Close hiding it again.
  Close();
  RunOnce(m_CompleteAction);
}

// Every outbound link of the app passes the parental gate; the store opens on the gate's answer.
void CrossPromoteBundleVideo::OnButtonOpenStore() {
  IKidLock* gate = kidLock.get();
  if (gate == nullptr) {
    Log::Warning("CrossPromoteBundleVideo: no parental gate, store link not opened.");
    return;
  }
  // The link is copied now because the held card may be replaced before the gate answers.
  std::string url = m_Data.isSome() ? m_Data.unsafeGet().Url : std::string();
  // A handle instead of this, since the view may be destroyed while the gate is open. The store
  // still opens then, and only the closing is skipped.
  Engine::Handle<CrossPromoteBundleVideo> self(this);
  gate->SetAccessGrantedDelegate([self, url] {
    if (!url.empty()) Engine::Application::OpenURL(url);
    if (self) self->OnButtonCloseAd();
  });
  // A refusal leaves the card on screen and the finish actions waiting.
  gate->SetAccessDeniedDelegate([] {});
  // Started last, so that an answer given at once already finds both delegates set.
  gate->InitLock();
}

void CrossPromoteBundleVideo::OnVideoComplete(Engine::VideoPlayer* /*source*/) {
  // Only the panels change places; the close button and the finish actions are left alone.
  SetActive(m_VideoPanel, false);
  SetActive(m_ImagePanel, true);
}

void CrossPromoteBundleVideo::OnVideoError(Engine::VideoPlayer* /*source*/, const std::string& /*message*/) {
  Close();
  RunOnce(m_FailedAction);
}

// Unlike the close button, this runs no finish action; both stay set for a later close or failure.
void CrossPromoteBundleVideo::CompleteDialogClose() { Close(); }

void CrossPromoteBundleVideo::SetCamera(Engine::Camera* cam) {
  if (!m_VideoPanel) return;
  // The player is looked up by child name and need not be the one in m_Player.
  Engine::Transform* video = m_VideoPanel->transform()->Find("Video");
  Engine::VideoPlayer* player = video != nullptr ? video->GetComponent<Engine::VideoPlayer>() : nullptr;
  if (player != nullptr) player->set_targetCamera(cam);
}

// The asset itself is not looked into: a bundle that reads is taken as holding it.
bool CrossPromoteBundleVideo::LoadAsset(const std::string& bundleName, const std::string& /*assetName*/) const {
  if (m_Data.isSome()) return true;
  const std::string folder = Engine::Application::streamingAssetsPath();
  if (folder.empty()) return false;
  std::optional<std::string> path = Engine::Files::SafeJoin(folder, bundleName);
  // The file's content is read only to learn that it can be, then dropped; a name that gives no
  // path counts as unreadable.
  return path && Engine::Files::ReadAllBytes(*path).has_value();
}

}  // namespace Quillon::Services::Ads
