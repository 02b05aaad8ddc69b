#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/OptiAnimationBase.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/core/Handle.hpp"

namespace Quillon::Services::Utils {

// Shows the animation component's default clip frozen at a fraction of its length: the component is
// switched on for the frame it is posed in and off again at the end of that frame. Main thread only.
class OptiMomentFactorAnimation final : public OptiAnimationBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "OptiMomentFactorAnimation";

  Engine::Handle<Engine::Animation> m_Animation;
  float m_F = 0;            // the fraction shown
  float m_LengthMul = 0.999f;  // keeps a fraction of 1 short of the end, where a clip played once rewinds

  // Poses the clip at m_LengthMul × its length × f and disables the component at the end of the frame.
  // Throws like OptiAnimationSteps::DefaultClipState without the component or its clip.
  void SetF(float f);
  float GetF() const { return m_F; }

  void Awake() override;
  // Shows m_F again.
  void OnEnable() override;
  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Quillon::Services::Utils
