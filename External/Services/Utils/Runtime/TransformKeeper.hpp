#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Quillon::Services::Utils {

// The base of the components that correct their own transform every frame; tr is taken on creation.
class TransformKeeper : public Engine::Behaviour {
 public:
  void Awake() override { tr = transform(); }

 protected:
  Engine::Handle<Engine::Transform> tr;
};

}  // namespace Quillon::Services::Utils
