#pragma once
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseInstantEffect.hpp"
#include "engine/core/Handle.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

// Runs the destination state's action on a timeline player at every update, whatever the fraction;
// the captured start is always Stop and plays no part. A missing player throws the engine's
// missing-reference error.
class RunTweenAction
    : public ElementBaseInstantEffect<
          Engine::Handle<Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2>,
          Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2::Action> {
 public:
  using Player = Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2;

  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Player::Action Lerp(float, const Player::Action&, const Player::Action& to) override { return to; }
  using ElementBase<Player::Action>::Lerp;
  // Run while the application plays, else the editor's preview (RunEditMode).
  void Apply(const Engine::Handle<Player>& target, const Player::Action& value) override;
  Player::Action Extract(const Engine::Handle<Player>&) const override { return Player::Action::Stop; }
};

}  // namespace Quillon::Services::Utils::StateToggleElement
