/*
 * Bridges typed positions to the tweening package: each overload passes its getter, setter and end
 * value to one shared template, which builds the plain-vector tween. A read by the tween runs the
 * typed getter and then toVector; a write builds a typed position from the vector and hands it to
 * the typed setter. The returned tween is the only result, since nothing is kept here.
 */
#include "External/Services/Utils/Runtime/TweenTo_tamo.hpp"

#include <utility>

#include "packages/tweening/Tweens.hpp"

namespace TweenTo_tamo {

namespace {

// Position is a typed position over the plain vector Vector.
template <class Position, class Vector>
auto Typed(std::function<Position()> getter, std::function<void(Position)> setter, Position end, float duration) {
  // The wrappers own the moved-in functions, so these outlive this call, but whatever they
  // captured by reference must outlive the tween. An empty getter or setter is still wrapped into
  // a non-empty function, so it throws std::bad_function_call when called and not here.
  return Tweening::To(std::function<Vector()>([getter = std::move(getter)] { return getter().toVector(); }),
                      std::function<void(Vector)>([setter = std::move(setter)](Vector v) { setter(Position(v)); }),
                      end.toVector(), duration);
}

}  // namespace

std::shared_ptr<Tweening::TweenerCore<Engine::Vector2>> To(std::function<LocalPosition2D()> getter,
                                                           std::function<void(LocalPosition2D)> setter,
                                                           LocalPosition2D end, float duration) {
  // Vector occurs in no parameter and cannot be deduced, so both template arguments are spelled
  // out.
  return Typed<LocalPosition2D, Engine::Vector2>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> To(std::function<WorldPosition3D()> getter,
                                                           std::function<void(WorldPosition3D)> setter,
                                                           WorldPosition3D end, float duration) {
  return Typed<WorldPosition3D, Engine::Vector3>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tweening::TweenerCore<Engine::Vector2>> To(std::function<WorldPosition2D()> getter,
                                                           std::function<void(WorldPosition2D)> setter,
                                                           WorldPosition2D end, float duration) {
  return Typed<WorldPosition2D, Engine::Vector2>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace TweenTo_tamo
