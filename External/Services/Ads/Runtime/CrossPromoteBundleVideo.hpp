#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "External/Services/Ads/Runtime/CrossPromoteAddData.hpp"
#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineHandle.hpp"
#include "support/Delegate.hpp"

namespace Engine {
class Camera;
class Image;
class MessageTable;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace Quillon::Services::Ads {

// The cross-promotion card view, on the root of the template "CrossPromoteAdBundle": the card picture,
// the app icon and title, a store button behind the parental gate and a close button switched on
// after 5 s of scaled time. Shows one card at a time; the closing handlers run the finish actions
// once. References the template lacks are skipped. Reached through Instance(). Main thread only.
class CrossPromoteBundleVideo : public InstanceComponent<CrossPromoteBundleVideo> {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Ads", typeName = "CrossPromoteBundleVideo";
  static constexpr float CLOSE_BUTTON_DELAY = 5;

  // Asks the provider for a fresh card and keeps it; false (keeping none) without a provider or card.
  bool LoadAd();
  // A card is held with its Name, Title and Url set and both sprites present.
  bool IsAllLoaded() const;
  // Shows the held card: picture, icon and title, the image panel on and the close button off, and a
  // new close-button routine (a running one is stopped).
  void InitAd();
  // After `delay` seconds of scaled time, summed frame by frame (never at time scale 0), switches the
  // close button on.
  Engine::Routine ShowCloseButtonDelayed(float delay);
  // Switches the video panel, the image panel and the close button off; runs when the view starts.
  void SetInitialState();
  // The actions the next close or failure runs once.
  void SetFinishAction(std::function<void()> completed, std::function<void()> failed);

  // Template handlers. The store button opens the card's Url only after the parental gate grants it,
  // then closes as the close button does; without a gate it warns and opens nothing.
  void OnButtonCloseAd();
  void OnButtonOpenStore();
  void OnVideoComplete(Engine::VideoPlayer* source);
  void OnVideoError(Engine::VideoPlayer* source, const std::string& message);
  void CompleteDialogClose();

  // Sets the target camera of the video player on the child "Video" of the video panel.
  void SetCamera(Engine::Camera* cam);
  void InitVideo() {}
  // True while a card is held, else whether the streaming-assets file of that bundle name reads.
  bool LoadAsset(const std::string& bundleName, const std::string& assetName) const;

  // Addition: a card is on screen, from InitAd until a closing handler runs.
  bool isCardOnScreen() const { return cardOnScreen_; }
  // The held card, None before the first LoadAd that found one.
  const Functional::Option<CrossPromoteAddData>& data() const { return m_Data; }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitFields(Engine::FieldVisitor& v) override;
  static void RegisterMessages(Engine::MessageTable& table);

  Engine::Handle<Engine::VideoPlayer> m_Player;
  Engine::Handle<Engine::Image> m_Background;
  Engine::Handle<Engine::Image> m_Icon;
  Engine::Handle<Engine::Text> m_AppName;
  Engine::Handle<Engine::GameObject> m_CloseButton;
  Engine::Handle<Engine::GameObject> m_ImagePanel;
  Engine::Handle<Engine::GameObject> m_VideoPanel;
  // Addition: the gate in front of the store link, set by the start-up registry.
  KidLockRef kidLock;

 private:
  // Gives the screen-sleep setting back to the system and switches everything off.
  void Close();
  // Runs the action once: it is cleared before it runs.
  static void RunOnce(std::function<void()>& action);

  Functional::Option<CrossPromoteAddData> m_Data;
  std::function<void()> m_CompleteAction;
  std::function<void()> m_FailedAction;
  Engine::RoutineHandle cor;
  bool cardOnScreen_ = false;
  Support::Delegate<void(Engine::VideoPlayer*)> videoComplete_;
  Support::Delegate<void(Engine::VideoPlayer*, const std::string&)> videoError_;
};

}  // namespace Quillon::Services::Ads
