/*
 * Builds the predicates that decide whether a tween manager may keep running. Each factory wraps a
 * small function that captures handles by value and tests them when asked, so destruction or
 * cancellation shows at the next question.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenManagerLifetime.hpp"

#include "engine/context/PerEngine.hpp"

namespace Fablet::engine::Tween::fun_tween {

using Quillon::Services::Functional::Option;

TweenManagerLifetime::TweenManagerLifetime(Engine::GameObject* o) : TweenManagerLifetime(fromSceneObject(o)) {}

TweenManagerLifetime::TweenManagerLifetime(Engine::Component* c) : TweenManagerLifetime(fromComponent(c)) {}

const TweenManagerLifetime& TweenManagerLifetime::unbounded() {
  // One shared instance matters: the runner compares delegates with this one to recognise managers
  // that nothing can stop, and a new lambda with the same body would not be equal.
  static const TweenManagerLifetime instance(Support::Delegate<bool()>([] { return true; }));
  return instance;
}

TweenManagerLifetime TweenManagerLifetime::fromSceneObject(Engine::Handle<Engine::GameObject> o) {
  return TweenManagerLifetime(Support::Delegate<bool()>([o] { return o.alive(); }));
}

TweenManagerLifetime TweenManagerLifetime::fromComponent(Engine::Handle<Engine::Component> c) {
  return fromSceneObject(c ? c->gameObject() : nullptr);
}

TweenManagerLifetime TweenManagerLifetime::fromSceneObjectAndToken(Engine::Handle<Engine::GameObject> o,
                                                                   Option<Engine::CancellationToken> t) {
  return TweenManagerLifetime(Support::Delegate<bool()>([o, t] {
    return o.alive() && !(t.isSome() && t.unsafeGet().IsCancellationRequested());
  }));
}

TweenManagerLifetime TweenManagerLifetime::fromComponentAndToken(Engine::Handle<Engine::Component> c,
                                                                 Option<Engine::CancellationToken> t) {
  return TweenManagerLifetime(Support::Delegate<bool()>([c, t] {
    // The component is tested before it is dereferenced. With no token the last term is !(false),
    // so the objects alone decide.
    return c.alive() && c->gameObject() && c->gameObject()->alive() &&
           !(t.isSome() && t.unsafeGet().IsCancellationRequested());
  }));
}

}  // namespace Fablet::engine::Tween::fun_tween
