#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "support/EnumTraits.hpp"
#include "support/TypeName.hpp"

namespace Quillon::Services::Popups {

// Shows the shell's popups one at a time, on the root of the template "PopupManager". A popup asked
// for while another is current suspends that one (closes it without a result) and shows once it is
// hidden; when the new popup's final result arrives the suspended one shows again, so popups nest like
// a stack. Requests made while a suspension runs wait, first in first out, each until the previous
// show is in place, so one popup is on screen. It also owns the built-in popups over the scene objects
// _noInternetError and _noAdAvailableError and the backdrop button _background. Once the manager is
// destroyed its pending steps do nothing. Reached through Instance(). Main thread only.
class PopupManager : public InstanceComponent<PopupManager> {
  using Unit = Functional::Unit;
  template <class T>
  using Future = Fablet::core::concurrent::Future<T>;

 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Popups", typeName = "PopupManager";

  // A popup as the manager drives it.
  class IPopupHandler {
   public:
    virtual ~IPopupHandler() = default;
    virtual const std::string& debugName() const = 0;
    // Ends the popup with its default result; completes once it is hidden.
    virtual Future<Unit> CloseWithoutResult() = 0;
    // Takes the popup off the screen without a final result, to be shown again; completes once hidden.
    virtual Future<Unit> DisableTemporarily() = 0;
    // Shows the popup from its hidden state.
    virtual void ShowPopup() = 0;
    // Its text form, in diagnostics of the current popup.
    virtual std::string ToString() const = 0;
  };
  enum class PopupType : int32_t { NoInternet = 0, NoAdAvailable = 1 };
  // A popup described by its behaviours, with its final result (PopupManager.PopupWrapper.hpp).
  template <class A>
  class PopupWrapper;
  using PopupOption = Functional::Option<std::shared_ptr<IPopupHandler>>;

  PopupManager();

  // The instance hook, then DisableAll.
  void Awake() override;

  // The one-at-a-time show of the popup (see the class).
  template <class A>
  void ShowPopupNewSystem(const std::shared_ptr<PopupWrapper<A>>& newPopup) {
    ShowHandler(newPopup, newPopup->finalResultFuture().DiscardValue());
  }
  // The popup the manager considers current.
  PopupOption maybeCurrentPopup() const { return _maybeCurrentPopupRx->value(); }
  std::shared_ptr<Fablet::core::reactive::IRxVal<PopupOption>> maybeCurrentPopupRx() const {
    return _maybeCurrentPopupRx;
  }
  const Engine::Handle<Engine::Button>& background() const { return _background; }
  // Some(the current popup's CloseWithoutResult()) when there is one, else None; the current popup
  // changes only when its final result arrives.
  Functional::Option<Future<Unit>> CloseCurrentPopup();
  // Shows the built-in popup of the type through ShowPopupNewSystem; the task completes when its final
  // result arrives. A value outside PopupType throws ExhaustiveMatchException.
  Engine::Task<void> ShowPopup(PopupType type);
  // A new built-in popup over its scene object on every call: shown with the backdrop, ended by the
  // first backdrop click.
  std::shared_ptr<PopupWrapper<Unit>> NoInternetPopup();
  std::shared_ptr<PopupWrapper<Unit>> NoAdAvailablePopup();
  // Activates or deactivates the backdrop's scene object; nothing without one.
  void SetBgActive(bool value);
  // Deactivates both built-in popups and the backdrop; missing ones are skipped.
  void DisableAll();

  // Copies the template under maybeCameraScreenSpaceParent when useCameraScreenSpace is set and that
  // parent exists, else under this object; shows the wrapper createInstance (C& -> shared_ptr of
  // PopupWrapper<A>) builds from the copy; destroys the copy once the final result arrives, which the
  // returned future carries. A null template logs an error and gives A{} at once.
  template <class A, class C, class F>
  Future<A> ShowPopupNewSystemInstantiate(C* templateComponent, F createInstance, bool useCameraScreenSpace);
  // The same for the template C found on the root of the resource template of that name. A missing
  // resource logs "Template not found in resources: " + name, and one without a C on its root an
  // error naming it; both give A{} at once.
  template <class A, class C, class F>
  Future<A> ShowPopupNewSystemInstantiate(std::string_view resourceName, F createInstance, bool useCameraScreenSpace);

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> _noInternetError;
  Engine::Handle<Engine::GameObject> _noAdAvailableError;
  Engine::Handle<Engine::Button> _background;
  // The camera-space parent of the popups; set by the start-up registry before it registers the manager.
  Engine::Handle<Engine::Transform> maybeCameraScreenSpaceParent;

 private:
  struct PendingShow {
    std::shared_ptr<IPopupHandler> popup;
    Future<Unit> finalResult;
  };

  void ShowHandler(const std::shared_ptr<IPopupHandler>& newPopup, const Future<Unit>& finalResult);
  void ShowOver(const std::shared_ptr<IPopupHandler>& current, const std::shared_ptr<IPopupHandler>& newPopup,
                const Future<Unit>& finalResult);
  void ShowAlone(const std::shared_ptr<IPopupHandler>& newPopup, const Future<Unit>& finalResult);
  void ShowQueued();
  std::shared_ptr<PopupWrapper<Unit>> BuiltInPopup(const Engine::Handle<Engine::GameObject>& go);
  Engine::Transform* InstantiateParent(bool useCameraScreenSpace) const;
  static void DestroyWhenDone(const Engine::Handle<Engine::GameObject>& copy, const Future<Unit>& finalResult);

  std::shared_ptr<Fablet::core::reactive::IRxRef<PopupOption>> _maybeCurrentPopupRx;
  // While a current popup is being suspended; requests then wait in queuedShows_.
  bool suspending_ = false;
  std::deque<PendingShow> queuedShows_;
};

template <class A, class C, class F>
Fablet::core::concurrent::Future<A> PopupManager::ShowPopupNewSystemInstantiate(C* templateComponent, F createInstance,
                                                                                bool useCameraScreenSpace) {
  if (templateComponent == nullptr) {
    Log::Error("PopupManager: no template to show a " + Support::TypeName<C>::name() + " popup from");
    return Fablet::core::concurrent::Future<>::Successful(A{});
  }
  C* copy = Engine::Instantiate(templateComponent, InstantiateParent(useCameraScreenSpace));
  std::shared_ptr<PopupWrapper<A>> popup = createInstance(*copy);
  ShowPopupNewSystem(popup);
  DestroyWhenDone(Engine::Handle<Engine::GameObject>(copy->gameObject()), popup->finalResultFuture().DiscardValue());
  return popup->finalResultFuture();
}

template <class A, class C, class F>
Fablet::core::concurrent::Future<A> PopupManager::ShowPopupNewSystemInstantiate(std::string_view resourceName,
                                                                                F createInstance,
                                                                                bool useCameraScreenSpace) {
  Engine::GameObject* loaded = Engine::Resources::Load<Engine::GameObject>(resourceName);
  if (loaded == nullptr) {
    Log::Error("Template not found in resources: " + std::string(resourceName));
    return Fablet::core::concurrent::Future<>::Successful(A{});
  }
  C* templateComponent = loaded->GetComponent<C>();
  if (templateComponent == nullptr) {
    Log::Error("PopupManager: the template \"" + std::string(resourceName) + "\" lacks a " +
               Support::TypeName<C>::name() + " on its root; nothing is shown");
    return Fablet::core::concurrent::Future<>::Successful(A{});
  }
  return ShowPopupNewSystemInstantiate<A>(templateComponent, std::move(createInstance), useCameraScreenSpace);
}

}  // namespace Quillon::Services::Popups

template <>
struct Support::EnumTraits<Quillon::Services::Popups::PopupManager::PopupType> {
  using E = Quillon::Services::Popups::PopupManager::PopupType;
  static constexpr std::string_view fullName = "Quillon.Services.Popups.PopupManager+PopupType";
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{
      {{E::NoInternet, "NoInternet"}, {E::NoAdAvailable, "NoAdAvailable"}}};
};
