#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// The blended elements over a transform's local pose.
namespace Quillon::Services::Utils::StateToggleElement {

// The local scale, blended linearly.
class LocalScale : public ElementBaseWithTarget<Engine::Handle<Engine::Transform>, Engine::Vector3> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Vector3 Lerp(float percentage, const Engine::Vector3& from, const Engine::Vector3& to) override;
  void Apply(const Engine::Handle<Engine::Transform>& target, const Engine::Vector3& value) override;
  Engine::Vector3 Extract(const Engine::Handle<Engine::Transform>& target) const override;
  using ElementBase::Lerp;
};

// x and y of the local position, blended linearly; z is kept.
class LocalPosition2D : public ElementBaseWithTarget<Engine::Handle<Engine::Transform>, Engine::Vector2> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Vector2 Lerp(float percentage, const Engine::Vector2& from, const Engine::Vector2& to) override;
  void Apply(const Engine::Handle<Engine::Transform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::Transform>& target) const override;
  using ElementBase::Lerp;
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
