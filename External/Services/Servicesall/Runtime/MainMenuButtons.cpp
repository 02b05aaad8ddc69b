#include "External/Services/Servicesall/Runtime/MainMenuButtons.hpp"

#include <cmath>

#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/Ui/LayoutSizePassthrough.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.Data.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "packages/tweening/Tweens.hpp"

namespace {

using Engine::Vector2;

constexpr float kHiddenOffset = 400;
constexpr float kSlideSeconds = 1;

// The button's slide as a linear timeline of one second: progress 0 is hidden, 1 in place. A new
// direction plays from the present progress, so a reversal mid-slide turns back where it is.
class ButtonSlide : public std::enable_shared_from_this<ButtonSlide> {
 public:
  ButtonSlide(Engine::RectTransform* button, float hideDirectionY)
      : button_(button), hidden_(0, hideDirectionY * kHiddenOffset) {
    Apply(0);
  }

  void Play(bool forwards) {
    Stop();
    float target = forwards ? 1.0f : 0.0f;
    if (progress_ == target || !button_) return;
    std::weak_ptr<ButtonSlide> self = weak_from_this();
    auto tween = Tweening::To([self] {
                                auto slide = self.lock();
                                return slide ? slide->progress_ : 0.0f;
                              },
                              [self](float p) {
                                if (auto slide = self.lock()) slide->Apply(p);
                              },
                              target, std::abs(target - progress_) * kSlideSeconds);
    tween->SetEase(Tweening::Ease::Linear);
    tween->SetTarget(Engine::Handle<Engine::Object>(button_.get()));
    tween_ = tween;
  }

  void Stop() {
    if (tween_) tween_->Kill();
    tween_.reset();
  }

 private:
  void Apply(float progress) {
    progress_ = progress;
    if (button_) button_->set_anchoredPosition(Vector2::Lerp(hidden_, Vector2::zero, progress));
  }

  Engine::Handle<Engine::RectTransform> button_;
  Vector2 hidden_;
  float progress_ = 0;
  std::shared_ptr<Tweening::Tween> tween_;
};

}  // namespace

void MainMenuButtons::SetupMainMenuUiElement(Engine::Transform* parent, Quillon::Services::Utils::Ui::UIButton* buttonTemplate,
                                             std::function<void()> onClick,
                                             const std::shared_ptr<Fablet::core::reactive::IRxVal<bool>>& showRx,
                                             float hideDirectionY, Engine::Transform* servicesTransform) {
  namespace rx = Fablet::core::reactive;
  std::shared_ptr<rx::ITracker> tracker =
      rx::SceneObjectDisposeTrackerExts::AsDisposableTracker(Engine::Handle<Engine::GameObject>(servicesTransform->gameObject()));

  Engine::GameObject* holder = Engine::GameObject::Create(buttonTemplate->name() + " parent (created)");
  holder->transform()->SetParent(parent, false);
  holder->AddComponent<Engine::RectTransform>();
  holder->AddComponent<LayoutSizePassthrough>();

  auto* button = Engine::Instantiate(buttonTemplate, holder->transform(), false);
  auto* buttonRect = dynamic_cast<Engine::RectTransform*>(button->transform());
  buttonRect->set_anchorMin(Vector2::zero);
  buttonRect->set_anchorMax(Vector2::one);
  buttonRect->set_sizeDelta(Vector2::zero);

  auto slide = std::make_shared<ButtonSlide>(buttonRect, hideDirectionY);
  rx::TrackerExts::Track(tracker, [slide] { slide->Stop(); });
  rx::ObservableSubscribeOps::Subscribe(showRx, tracker, [slide](const bool& show) { slide->Play(show); });
  button->Apply(Quillon::Services::Utils::Ui::UIButton::Data(std::move(onClick)), tracker);
}
