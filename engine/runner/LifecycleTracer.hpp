#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace Engine {

// Reports its object's lifecycle hooks to the run's trace as "Name.Hook" (the per-frame hooks aside).
class LifecycleTracer : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "LifecycleTracer";

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationQuit() override { Record("OnApplicationQuit"); }

 private:
  void Record(std::string_view hook) const;
};

}  // namespace Engine
