#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

// The promo popup, on the root of its template (TamoPromoPopupConsts::popupTemplate). Main thread only.
class PromoPopup : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PromoPopup";

  enum class ButtonType : int32_t { Close, Continue };
  // When the popup may show by itself; flags.
  enum class ShowAt : int32_t { Never = 0, Startup = 1 };
  // Runs the action behind the parental gate.
  using KidLockRunner = std::function<void(std::function<void()>)>;

  // The popup's runtime part: sets the popup's look and keeps when it shows and how often it has.
  class Init {
   public:
    Init(Engine::Handle<PromoPopup> popup, Engine::Handle<Engine::Sprite> sprite, ButtonType buttonType,
         bool showButtonVisual, ShowAt showAt, KidLockRef kidLock);
    // Shows the popup when its start-up rule holds (showAt has Startup); true when it did.
    bool ShowAtStartupIfNeeded(Quillon::Services::Functional::Option<KidLockRunner> kidLockRunner = {});
    // Shows the popup and counts the showing in "promo_popup_shown_amount"; nothing once it is destroyed.
    void Show(Quillon::Services::Functional::Option<KidLockRunner> kidLockRunner = {});

   private:
    Engine::Handle<PromoPopup> popup_;
    ShowAt showAt_;
    KidLockRef kidLock_;
  };

  Engine::Handle<Engine::Sprite> sprite;
  ButtonType buttonType = ButtonType::Close;
  bool showButtonVisual = false;
};
