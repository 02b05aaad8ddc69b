/*
 * Builds a main menu button from a template and slides it in and out as an observable flag
 * changes. The button sits inside a newly created holder: the holder takes the place under the
 * parent, while the tween moves only the button within it. One tracker, taken from the game object
 * of servicesTransform and not from the button, is handed to the tween, the subscription and the
 * click handler. The order matters: the tween is put at its hidden start before the flag is
 * subscribed to.
 */
#include "External/Services/Servicesall/Runtime/MainMenuButtons.hpp"

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManagerExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenerStatic.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Ui/LayoutSizePassthrough.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.Data.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using Engine::Vector2;

// Multiplied by hideDirectionY to give the hidden position: 1 gives (0, 400), -1 gives (0, -400),
// and 0 would leave the button in place.
constexpr float kHiddenOffset = 400;
constexpr float kSlideSeconds = 1;

}  // namespace

void MainMenuButtons::SetupMainMenuUiElement(Engine::Transform* parent, Quillon::Services::Utils::Ui::UIButton* buttonTemplate,
                                             std::function<void()> onClick,
                                             const std::shared_ptr<Fablet::core::reactive::IRxVal<bool>>& showRx,
                                             float hideDirectionY, Engine::Transform* servicesTransform) {
  namespace rx = Fablet::core::reactive;
  // Checked before anything is created, so a refused template leaves no empty holder under the
  // parent. The template pointer itself must not be null, as it is used here at once.
  if (!dynamic_cast<Engine::RectTransform*>(buttonTemplate->transform())) {
    Log::Error("MainMenuButtons: the button template \"" + buttonTemplate->name() +
                   "\" has no RectTransform, so it cannot be placed; no button is made.",
               Engine::Handle<Engine::Object>(buttonTemplate));
    return;
  }
  // Also reads servicesTransform without a test, so the caller has to pass an existing transform.
  std::shared_ptr<rx::ITracker> tracker =
      rx::SceneObjectDisposeTrackerExts::AsDisposableTracker(Engine::Handle<Engine::GameObject>(servicesTransform->gameObject()));

  Engine::GameObject* holder = Engine::GameObject::Create(buttonTemplate->name() + " parent (created)");
  holder->transform()->SetParent(parent, false);
  holder->AddComponent<Engine::RectTransform>();
  holder->AddComponent<LayoutSizePassthrough>();

  auto* button = Engine::Instantiate(buttonTemplate, holder->transform(), false);
  // Not tested for null: the copy is made from a template that passed the RectTransform check
  // above.
  auto* buttonRect = dynamic_cast<Engine::RectTransform*>(button->transform());
  // Anchors from zero to one with a zero size delta make the button exactly as large as its
  // holder; a 200 by 80 holder gives a 200 by 80 button. Any other size delta would be added to
  // the holder's size.
  buttonRect->set_anchorMin(Vector2::zero);
  buttonRect->set_anchorMax(Vector2::one);
  buttonRect->set_sizeDelta(Vector2::zero);

  // From hidden to in place; resuming in either direction turns a slide back from where it is.
  namespace ft = Fablet::engine::Tween::fun_tween;
  // With linear easing and direction 1 the offset falls evenly from 400 to 0 in one second, so it
  // is 300 after 0.25 s and 200 after 0.5 s.
  auto slide = ft::TweenManagerExts::managed(
      ft::TweenerStatic::tweenAnchoredPosition(buttonRect, Vector2(0, hideDirectionY * kHiddenOffset), Vector2::zero,
                                               ft::Eases::linear, kSlideSeconds),
      tracker, ft::TweenManager::Loop::single, ft::TweenTime::OnUpdate, 0);
  // Done before subscribing, so that the first true slides the button in from the hidden position.
  slide->stopAndResetToStart();
  // The callback holds its own copy of slide, which it needs after this method has returned. A
  // false arriving 0.25 s into showing with direction 1 sends the button from 300 back to 400,
  // without a jump.
  rx::ObservableSubscribeOps::Subscribe(showRx, tracker, [slide](const bool& show) { slide->resume(show); });
  // The click action is moved into the button's data, so onClick must not be used after this line.
  button->Apply(Quillon::Services::Utils::Ui::UIButton::Data(std::move(onClick)), tracker);
}
