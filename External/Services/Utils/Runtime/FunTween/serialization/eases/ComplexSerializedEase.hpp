#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Invalidatable.hpp"
#include "engine/core/Behaviour.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// A component holding a parameterised ease for the component-based stored tweeners. The ease is built
// on first use and cached until invalidate.
class ComplexSerializedEase : public Engine::Behaviour, public Invalidatable {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "ComplexSerializedEase";

  const Ease& ease();
  void invalidate() override { _ease.reset(); }
  virtual std::string easeName() const = 0;
  std::string ToString() const { return easeName(); }

 protected:
  virtual Ease createEase() const = 0;

 private:
  std::optional<Ease> _ease;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
