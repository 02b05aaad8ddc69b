#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/LinearBlendElement.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// The blended elements over a transform's local pose.
namespace Quillon::Services::Utils::StateToggleElement {

// The local scale, blended linearly.
class LocalScale : public LinearBlendElement<Engine::Transform, Engine::Vector3> {
 public:
  void Apply(const Engine::Handle<Engine::Transform>& target, const Engine::Vector3& value) override;
  Engine::Vector3 Extract(const Engine::Handle<Engine::Transform>& target) const override;
};

// x and y of the local position, blended linearly; z is kept.
class LocalPosition2D : public LinearBlendElement<Engine::Transform, Engine::Vector2> {
 public:
  void Apply(const Engine::Handle<Engine::Transform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::Transform>& target) const override;
};

// z of the local Euler angles in degrees, turned the short way (exactly 180 turns forwards); at the
// end the angle is the destination plus or minus whole turns. x and y are kept.
class LocalRotation2D : public ElementBaseWithTarget<Engine::Handle<Engine::Transform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::Transform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::Transform>& target) const override;
  using ElementBase::Lerp;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
