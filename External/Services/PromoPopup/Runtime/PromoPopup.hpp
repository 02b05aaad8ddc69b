#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleEnum.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"
#include "support/EnumTraits.hpp"

// PromoPopup::ButtonType (an addition: declared outside the class so that its description exists
// before the popup's toggle over it is declared).
enum class PromoPopupButtonType : int32_t { Download = 0, TryNow = 1, OK = 2 };

template <>
struct Support::EnumTraits<PromoPopupButtonType> {
  using E = PromoPopupButtonType;
  static constexpr std::string_view fullName = "PromoPopup+ButtonType";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{
      {{E::Download, "Download"}, {E::TryNow, "TryNow"}, {E::OK, "OK"}}};
};

// The promo popup, on the root of its template: a full picture of another app of the maker with a
// close button and download buttons, shown and hidden by the show timeline (forwards to show,
// backwards to hide). Its runtime part PromoPopup::Init (PromoPopup.Init.hpp) sets it up and shows it
// through the popup manager. Main thread only.
class PromoPopup : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PromoPopup";

  using ButtonType = PromoPopupButtonType;
  // When the popup may show by itself; flags.
  enum class ShowAt : int32_t {
    Startup = 1,
    FirstSessionWhenReturnedToMapSecondTime = 2,
    WhenChangingFloorOrReturningToMapAndSessionLasted5Minutes = 4,
  };
  // A caller's own gate: receives an action and runs it once that gate is passed.
  using KidLockRunner = std::function<void(std::function<void()>)>;
  class Init;

  // Whether the flags hold the flag.
  static bool Has(ShowAt flags, ShowAt flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
  }

  // Stops the show timeline and resets it to its start, so that the popup starts hidden.
  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  // The promoted app's picture.
  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Quillon::Services::Utils::Ui::UIButton> _closeButton;
  Engine::Handle<Engine::Image> _background;
  // Each closes the popup with the result true (a download press); none by default.
  std::vector<Engine::Handle<Quillon::Services::Utils::Ui::UIButton>> _downloadButtons;
  Engine::Handle<Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2> _tweenShow;
  // Switches the button's look to the button type.
  StateToggleEnum<ButtonType> _buttonType;
  // Holds the button visual; on exactly when the build shows it.
  Engine::Handle<Engine::GameObject> _buttonVisualConttainer;
};
