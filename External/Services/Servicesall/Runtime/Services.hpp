#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "External/Services/Bindings/Runtime/IAppUpdate.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/async/Task.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Dictionary.hpp"
#include "support/ToText.hpp"

// The registry's keys in messages: the implementation's type name.
template <>
struct Support::ToText<std::type_index> {
  static std::string Of(const std::type_index& type) { return type.name(); }
};

// The start-up registry, in the boot scene: when it wakes it creates every service from its template
// in the built-in resources, in a fixed order, registers each under its runtime type, wires them to
// each other and shows the start popups. Reached through Services::Instance(). Main thread only.
class Services : public InstanceComponent<Services> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Services";

  // Marks that the start-popup step handled the start popups on every path; carries nothing.
  class ProofThatPopupsWereInitialized {};

  Services();

  // When true the more-apps icon and page are not created and no start popup shows; false at start.
  static bool& wasLaunchedFromGameSceneDirectly();
  // A new AppUpdateNoOp.
  static std::shared_ptr<Quillon::Services::Bindings::IAppUpdate> CreateAppUpdateInstance();

  // Starts Run, which finishes within this call.
  void Awake() override;

  // Instantiates the template `name` under `parent` (this object when null), not keeping world placement,
  // and gives its root's T. Null, silently, when there is no such template; null with a logged error when
  // the root lacks T, and that stray instance is destroyed. Registers nothing.
  template <class T>
  T* GetObject(std::string_view name, Engine::Transform* parent) {
    Engine::GameObject* instance = InstantiateTemplate(name, parent);
    if (instance == nullptr) return nullptr;
    T* component = instance->GetComponent<T>();
    if (component == nullptr) DestroyStray(instance, name);
    return component;
  }
  // GetObject of name + "_Override" when that gives a component, else GetObject of name.
  template <class T>
  T* GetObjectOrOverride(std::string_view name, Engine::Transform* parent) {
    if (T* component = GetObject<T>(std::string(name) + "_Override", parent)) return component;
    return GetObject<T>(name, parent);
  }
  // Registers the component under its runtime type. A null or destroyed one logs "Services object null "
  // + its text and is skipped; a second one of a type logs "Services object duplicate " + its text and
  // replaces the first.
  void AddObject(Engine::Component* component);
  // Some of the component registered under exactly T (no base class, no interface), else None. The
  // pointer is for use now; keep an Engine::Handle across frames.
  template <class T>
  Quillon::Services::Functional::Option<T*> GetObjectIfInitialized() const {
    Engine::Handle<Engine::Component> found;
    if (!m_Objects.TryGetValue(std::type_index(typeid(T)), found) || !found)
      return Quillon::Services::Functional::Option<T*>::None;
    return Quillon::Services::Functional::Option<T*>::Some(dynamic_cast<T*>(found.get()));
  }
  // Unregisters the component's type and destroys at once its scene object (andSceneObject) or the
  // component alone. An unregistered type logs "Services object not found " + its text and changes nothing.
  void DestroyObject(Engine::Component* component, bool andSceneObject);

  const Engine::Handle<Engine::Camera>& uiCamera() const { return _uiCamera; }
  const Engine::Handle<Engine::Transform>& guiParent() const { return m_GuiParent; }
  // The promo popup's runtime part; null until the start-up routine has built it.
  const std::shared_ptr<PromoPopup::Init>& promoPopupInit() const { return promoPopupInit_; }
  // A settable flag, true from construction; the registry itself never reads it.
  const std::shared_ptr<Fablet::core::reactive::IRxRef<bool>>& mainScreenVisibleRx() const { return mainScreenVisibleRx_; }

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Transform> m_GuiParent;
  Engine::Handle<Engine::Transform> m_SystemParent;
  Engine::Handle<Engine::Transform> uiCameraSpaceParent;
  Engine::Handle<Engine::RectTransform> _mainScreenTopLeftEdge;
  Engine::Handle<Engine::Camera> _uiCamera;

 private:
  struct TypeIndexEq {
    static bool Equals(const std::type_index& a, const std::type_index& b) { return a == b; }
  };
  struct TypeIndexHash {
    static int32_t Hash(const std::type_index& t) { return static_cast<int32_t>(t.hash_code()); }
  };
  struct RunState;

  // The start-up routine; it never suspends.
  Engine::Task<void> Run();
  void CreateServices(RunState& state);
  void ShowStartPopups(const std::shared_ptr<RunState>& state);
  Engine::GameObject* InstantiateTemplate(std::string_view name, Engine::Transform* parent);
  static void DestroyStray(Engine::GameObject* instance, std::string_view name);

  std::shared_ptr<PromoPopup::Init> promoPopupInit_;
  std::shared_ptr<Fablet::core::reactive::IRxRef<bool>> mainScreenVisibleRx_;
  Support::Dictionary<std::type_index, Engine::Handle<Engine::Component>, TypeIndexEq, TypeIndexHash> m_Objects;
};
