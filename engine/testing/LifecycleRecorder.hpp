#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace Engine::Testing {

// Logs every hook it receives as "Name.Hook" ("Name.OnApplicationPause(True)" for the notices) into
// one log per engine context, so each test starts with an empty one.
class LifecycleRecorder : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine.Testing", typeName = "LifecycleRecorder";

  static std::vector<std::string>& log();
  // The log lines that start with the prefix (an object's name and a dot, say), in order.
  static std::vector<std::string> Lines(std::string_view prefix = {});
  // The lines without per-frame hooks (FixedUpdate, Update, LateUpdate, OnGUI).
  static std::vector<std::string> LifecycleLines();

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnGUI() override { Record("OnGUI"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "OnApplicationPause(True)" : "OnApplicationPause(False)"); }
  void OnApplicationFocus(bool focused) override { Record(focused ? "OnApplicationFocus(True)" : "OnApplicationFocus(False)"); }
  void OnApplicationQuit() override { Record("OnApplicationQuit"); }
  void OnTransformParentChanged() override { Record("OnTransformParentChanged"); }

 protected:
  void Record(std::string_view hook) { log().push_back(name() + "." + std::string(hook)); }
};

}  // namespace Engine::Testing
