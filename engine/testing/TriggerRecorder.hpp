#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace Engine::Testing {

// Logs every 2D trigger callback its object receives as "Name.Enter(Other)", "Name.Stay(Other)" or
// "Name.Exit(Other)" (Other is the other collider's object, "null" once destroyed), into one log per
// engine context, so each test starts with an empty one. Put it on the objects whose triggers matter.
class TriggerRecorder : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine.Testing", typeName = "TriggerRecorder";

  static std::vector<std::string>& log();
  // The log lines that start with the prefix (an object's name and a dot, say), in order.
  static std::vector<std::string> Lines(std::string_view prefix = {});

  void OnTriggerEnter2D(Collider2D* other) override { Record("Enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Record("Stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Record("Exit", other); }

 private:
  void Record(std::string_view callback, const Collider2D* other);
};

}  // namespace Engine::Testing
