/*
 * Makes the three button components known by their full names, then has the action kinds
 * registered that their click actions need.
 */
#include "External/Services/Utils/Runtime/Ui/RegisterUiButtons.hpp"

#include "External/Services/Utils/Runtime/RegisterActionKinds.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButtonWithText.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButtonWithTextAndImage.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Quillon::Services::Utils::Ui {

void RegisterUiButtonComponents(Engine::ComponentRegistry& registry) {
  registry.Register<UIButton>("Quillon.Services.Utils.Ui.UIButton");
  registry.Register<UIButtonWithText>("Quillon.Services.Utils.Ui.UIButtonWithText");
  registry.Register<UIButtonWithTextAndImage>("Quillon.Services.Utils.Ui.UIButtonWithTextAndImage");
  // It takes no registry, so the component registry passed in here has no influence on where the
  // kinds go.
  RegisterActionKinds();  // the kinds a button's stored click actions may hold
}

}  // namespace Quillon::Services::Utils::Ui
