#pragma once
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MessageTable.hpp"
#include "support/Type.hpp"

namespace Engine {

// The per-frame hooks and the 2D trigger hooks a type declares, as bits.
enum class HookFlags : uint32_t {
  None = 0,
  FixedUpdate = 1,
  Update = 2,
  LateUpdate = 4,
  OnGUI = 8,
  TriggerEnter2D = 16,
  TriggerStay2D = 32,
  TriggerExit2D = 64,
};
constexpr bool Has(uint32_t hooks, HookFlags hook) { return (hooks & static_cast<uint32_t>(hook)) != 0; }

// What the engine knows of one component type, built once per type from the type itself: its names,
// a factory (none for abstract types), a test for "is this type or derives from it", the per-frame
// and trigger hooks it overrides and its message table. Execution orders and lookup by name live in the registry.
class ComponentType {
 public:
  template <class T>
    requires std::derived_from<T, Component>
  static const ComponentType& Of() {
    static const ComponentType type(Make<T>());
    return type;
  }

  const Support::Type& type() const { return type_; }
  const std::string& name() const { return type_.name; }
  bool isBehaviour() const { return isBehaviour_; }
  // Transform or a kind of it (a type that declares isTransformKind, as Transform does).
  bool isTransform() const { return isTransform_; }
  // The HookFlags of the hooks the type overrides (none for components that are not behaviours).
  uint32_t frameHooks() const { return frameHooks_; }
  bool canCreate() const { return factory_ != nullptr; }
  std::unique_ptr<Component> Create() const { return factory_(); }
  // The component is of this type or derives from it.
  bool Matches(const Component& component) const { return matches_(component); }
  const MessageTable& messages() const { return messages_; }
  // A number of its own among the component types, counted from 0 in the order they are first used.
  uint32_t ordinal() const { return ordinal_; }

 private:
  ComponentType() = default;

  template <class T>
  static ComponentType Make() {
    static_assert(Support::HasDeclaredTypeName<T>,
                  "a component type declares static constexpr std::string_view typeName (and typeNamespace)");
    ComponentType t;
    t.type_ = Support::TypeOf<T>();
    t.ordinal_ = nextOrdinal_.fetch_add(1, std::memory_order_relaxed);
    t.isBehaviour_ = std::derived_from<T, Behaviour>;
    t.isTransform_ = requires { T::isTransformKind; };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      t.factory_ = [] { return std::unique_ptr<Component>(new T()); };
    t.matches_ = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (std::derived_from<T, Behaviour>) t.frameHooks_ = DeclaredFrameHooks<T>();
    if constexpr (requires(MessageTable& table) { T::RegisterMessages(table); }) T::RegisterMessages(t.messages_);
    return t;
  }

  // An override changes the class in the member pointer's type; the defaults belong to Behaviour.
  // The class is deduced from the hook's no-argument form, so a type may also offer an overload
  // (Animator::Update(dt)) after `using Behaviour::Update;`.
  template <class K>
  static K* DeclaringClass(void (K::*)());
  template <class K>
  static K* DeclaringClass(void (K::*)(Collider2D*));
  template <class T>
  static constexpr uint32_t DeclaredFrameHooks() {
    using Base = Behaviour*;
    uint32_t hooks = 0;
    if (!std::is_same_v<decltype(DeclaringClass(&T::FixedUpdate)), Base>)
      hooks |= static_cast<uint32_t>(HookFlags::FixedUpdate);
    if (!std::is_same_v<decltype(DeclaringClass(&T::Update)), Base>) hooks |= static_cast<uint32_t>(HookFlags::Update);
    if (!std::is_same_v<decltype(DeclaringClass(&T::LateUpdate)), Base>)
      hooks |= static_cast<uint32_t>(HookFlags::LateUpdate);
    if (!std::is_same_v<decltype(DeclaringClass(&T::OnGUI)), Base>) hooks |= static_cast<uint32_t>(HookFlags::OnGUI);
    if (!std::is_same_v<decltype(DeclaringClass(&T::OnTriggerEnter2D)), Base>)
      hooks |= static_cast<uint32_t>(HookFlags::TriggerEnter2D);
    if (!std::is_same_v<decltype(DeclaringClass(&T::OnTriggerStay2D)), Base>)
      hooks |= static_cast<uint32_t>(HookFlags::TriggerStay2D);
    if (!std::is_same_v<decltype(DeclaringClass(&T::OnTriggerExit2D)), Base>)
      hooks |= static_cast<uint32_t>(HookFlags::TriggerExit2D);
    return hooks;
  }

  Support::Type type_;
  bool isBehaviour_ = false;
  bool isTransform_ = false;
  uint32_t frameHooks_ = 0;
  std::unique_ptr<Component> (*factory_)() = nullptr;
  bool (*matches_)(const Component&) = nullptr;
  MessageTable messages_;
  uint32_t ordinal_ = 0;
  static inline std::atomic<uint32_t> nextOrdinal_{0};
};

}  // namespace Engine
