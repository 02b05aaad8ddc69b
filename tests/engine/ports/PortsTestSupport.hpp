#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"

// Helpers for the port tests: a shared line log, and a behaviour that writes "update N" into it so a
// test sees that a callback of frame N came before that frame's update phase, at the frame begin.
namespace Engine::PortsTestSupport {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

inline void Note(const std::string& what) { Events().push_back(std::to_string(Time::frameCount()) + " " + what); }

class UpdateMarker : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "UpdateMarker";
  void Update() override { Note("update"); }
};

// A World with the local ports instead of the fakes.
class LocalPortsTest : public Testing::WorldTest {
 protected:
  WorldConfig MakeConfig() override {
    WorldConfig config = WorldTest::MakeConfig();
    config.ports = nullptr;
    return config;
  }
};

// Whether the events hold the line "<frame> <what>" directly before "<frame> update".
inline bool AtFrameBegin(const std::string& line) {
  const auto& events = Events();
  for (size_t i = 0; i + 1 < events.size(); ++i)
    if (events[i] == line) {
      std::string frame = line.substr(0, line.find(' '));
      for (size_t j = i + 1; j < events.size(); ++j) {
        if (events[j] == frame + " update") return true;
        if (events[j].substr(0, events[j].find(' ')) != frame) return false;
      }
    }
  return false;
}

}  // namespace Engine::PortsTestSupport
