#pragma once
#include "External/Services/Utils/Runtime/AdvancedComponent.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Handle.hpp"
#include "support/Exceptions.hpp"
#include "support/TypeName.hpp"

// The base of every scene-wide manager: the live manager of class T is reachable through T::Instance(),
// set when the component wakes and cleared when it is destroyed. T is the concrete class (directly or
// through an intermediate base that passes its own T on); otherwise waking throws InvalidCastException.
// A subclass that overrides Awake or OnDestroy calls the base version first.
template <class T>
class InstanceComponent : public AdvancedComponent {
 public:
  // The newest woken manager of class T, empty before the first one and after its destruction; one
  // per engine context, so every World starts empty. Main thread only.
  static Engine::Handle<T>& Instance() {
    static Engine::PerEngine<Engine::Handle<T>> instance;
    return instance.Get();
  }

  // Stores this component into Instance, replacing any other without a message.
  void Awake() override {
    T* self = dynamic_cast<T*>(this);
    if (self == nullptr)
      throw Support::InvalidCastException("Unable to cast object of type '" + GetType().fullName + "' to type '" +
                                          Support::TypeName<T>::fullName() + "'.");
    Instance() = self;
  }
  // Clears Instance while it still holds this component, so that a newer manager stays reachable.
  void OnDestroy() override {
    Engine::Handle<T>& instance = Instance();
    if (instance.get() == dynamic_cast<T*>(this)) instance = nullptr;
  }
};
