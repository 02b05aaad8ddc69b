#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils {

// Starts a (looping) clip at a random phase and speed each time it is enabled: the speed is drawn
// from [m_RandomSpeed.x, m_RandomSpeed.y], then the normalised time from [m_RandomOffset.x,
// m_RandomOffset.y], both from the engine's generator (Misc::Random). Without the component or the
// named state it logs an error and draws nothing.
class RandomAnimationTimeAndSpeed final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "RandomAnimationTimeAndSpeed";

  std::string m_AnimationName;
  Engine::Handle<Engine::Animation> m_Animation;
  Engine::Vector2 m_RandomSpeed{1, 1};
  Engine::Vector2 m_RandomOffset{0, 1};

  void OnEnable() override;
  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Quillon::Services::Utils
