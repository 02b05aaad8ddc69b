#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"
#include "External/Services/Utils/Runtime/WorldPosition2D.hpp"
#include "External/Services/Utils/Runtime/WorldPosition3D.hpp"
#include "packages/tweening/TweenerCore.hpp"

// Tweens of typed positions: the typed getter and setter are wrapped into the package's plain-vector
// ones (the same numbers both ways). No options and no target are set. Main thread only.
namespace TweenTo_tamo {

std::shared_ptr<Tweening::TweenerCore<Engine::Vector2>> To(std::function<LocalPosition2D()> getter,
                                                           std::function<void(LocalPosition2D)> setter,
                                                           LocalPosition2D end, float duration);
std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> To(std::function<WorldPosition3D()> getter,
                                                           std::function<void(WorldPosition3D)> setter,
                                                           WorldPosition3D end, float duration);
std::shared_ptr<Tweening::TweenerCore<Engine::Vector2>> To(std::function<WorldPosition2D()> getter,
                                                           std::function<void(WorldPosition2D)> setter,
                                                           WorldPosition2D end, float duration);

}  // namespace TweenTo_tamo
