#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Misc.hpp"
#include "engine/core/Behaviour.hpp"

// A scene component that offers the component runners of Misc as members on itself.
class AdvancedComponent : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AdvancedComponent";

  // The components of kind T on this object (Misc::Run).
  template <class T>
  void Run(const Misc::RunnerOf<T>& f) {
    Misc::Run<T>(this, f);
  }
  // Kind T on this object and its active descendants, over the shared list (Misc::RunChilds).
  template <class T>
  void RunChilds(const Misc::RunnerOf<T>& f) {
    Misc::RunChilds<T>(this, f, false, false);
  }
  // Kind T in this subtree outside the scopes of TO (Misc::RunChildsObjectScope).
  template <class T, class TO>
  void RunChildsObjectScope(const Misc::RunnerOf<T>& f) {
    Misc::RunChildsObjectScope<T, TO>(this, f);
  }
  // Kind T on this object, then on it and its active ancestors (Misc::RunParent).
  template <class T>
  void RunParent(const Misc::RunnerOf<T>& f) {
    Misc::RunParent<T>(this, f, false);
  }
};
