#pragma once

#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quillon::Services::Utils::Ui {
class UIButton;
}  // namespace Quillon::Services::Utils::Ui

// Places main-menu buttons that slide in and out with a flag.
class MainMenuButtons {
 public:
  // Creates "<template name> parent (created)" under `parent` (a rect passing its child's layout
  // sizes through) and a copy of `buttonTemplate` filling it. The button starts 400 units off its
  // place (above for a `hideDirectionY` of +1, below for −1) and slides linearly over one second: in
  // while `showRx` is true (the current value at once), out while false, reversing from where it is.
  // Clicks run `onClick` (bound through UIButton::Data). The slide and both subscriptions end when
  // `servicesTransform`'s object is destroyed. A template without a RectTransform is a logged error
  // and nothing is made.
  static void SetupMainMenuUiElement(Engine::Transform* parent, Quillon::Services::Utils::Ui::UIButton* buttonTemplate,
                                     std::function<void()> onClick,
                                     const std::shared_ptr<Fablet::core::reactive::IRxVal<bool>>& showRx,
                                     float hideDirectionY, Engine::Transform* servicesTransform);
};
