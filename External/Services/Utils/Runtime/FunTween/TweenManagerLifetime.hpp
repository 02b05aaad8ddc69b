#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "support/Delegate.hpp"

namespace Fablet::engine::Tween::fun_tween {

// How long a tween manager may keep running: the runner asks keepRunning before every advance. A small
// immutable value; copies share the function, and two lifetimes are equal when their functions are the
// same object. A scene object or a component converts implicitly to the lifetime it bounds.
class TweenManagerLifetime {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "TweenManagerLifetime";

  explicit TweenManagerLifetime(Support::Delegate<bool()> keepRunning) : keepRunning_(std::move(keepRunning)) {}
  TweenManagerLifetime(Engine::GameObject* o);  // NOLINT: implicit, as described
  TweenManagerLifetime(Engine::Component* c);   // NOLINT: implicit, as described

  // Always answers true (shared).
  static const TweenManagerLifetime& unbounded();
  // While o is not destroyed.
  static TweenManagerLifetime fromSceneObject(Engine::Handle<Engine::GameObject> o);
  // fromSceneObject of c's scene object taken now.
  static TweenManagerLifetime fromComponent(Engine::Handle<Engine::Component> c);
  // While o is not destroyed and the token, when given, is not cancelled.
  static TweenManagerLifetime fromSceneObjectAndToken(Engine::Handle<Engine::GameObject> o,
                                                      Quillon::Services::Functional::Option<Engine::CancellationToken> t);
  // While the component's scene object (read at each question) is not destroyed and the token is not
  // cancelled.
  static TweenManagerLifetime fromComponentAndToken(Engine::Handle<Engine::Component> c,
                                                    Quillon::Services::Functional::Option<Engine::CancellationToken> t);

  const Support::Delegate<bool()>& keepRunning() const { return keepRunning_; }

  bool Equals(const TweenManagerLifetime& other) const { return keepRunning_ == other.keepRunning_; }
  friend bool operator==(const TweenManagerLifetime& a, const TweenManagerLifetime& b) { return a.Equals(b); }
  int32_t GetHashCode() const { return keepRunning_.GetHashCode(); }

 private:
  Support::Delegate<bool()> keepRunning_;
};

}  // namespace Fablet::engine::Tween::fun_tween
