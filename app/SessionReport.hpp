#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class IConsoleSink;
class World;
}  // namespace Engine

namespace PlayHouse {

// What a play session did, read from the World's state at the end of every frame without changing
// it: each line "NNNN <what>" (NNNN the frame) goes to the printer and, without the frame, to the
// trace (Trace::Event). The lines: "state <debug name>", "popup <name> shown|closed", "ride <n>: floor
// <a> -> <b>", "<character> to floor <f>|to panel", "<character> wears|takes off <item>", "<character>
// dresses <garment> (<BodyPart>)", "<character> eats|refuses", "gift <box> opened"; in the frame the
// World is asked to quit, last, the count line. With a shot folder (Drawing::SetShotFolder, the
// runner's --shots) each state line also writes a shot named after the state. Objects seen for the
// first time are taken as they are; only their changes are reported. Main thread only, except for the
// console, which it reads from any thread.
class SessionReport {
 public:
  struct Counts {
    int32_t frames = 0, states = 0, rides = 0, worn = 0, dressed = 0, eaten = 0, gifts = 0, consoleErrors = 0;
  };

  // Starts reporting on the World (the current one), printing with `printer` (standard output when
  // empty). The report must live until the World is gone.
  static std::shared_ptr<SessionReport> Attach(Engine::World& world,
                                               std::function<void(const std::string&)> printer = {});
  SessionReport(const SessionReport&) = delete;
  SessionReport& operator=(const SessionReport&) = delete;
  ~SessionReport();

  const Counts& counts() const { return counts_; }
  // The input script's `end` step ran.
  bool scriptEnded() const { return scriptEnded_; }
  // The console got no error or exception, and the script ended: the session's success.
  bool succeeded() const;
  // "frames F, states S, rides R, worn W, dressed D, eaten E, gifts G, console errors C".
  std::string CountLine() const;

 private:
  class ConsoleTap;
  struct CharacterSeen {
    int32_t place = 0;  // the floor, kPanel in the panel
    int32_t upper = -1, lower = -1;
    int32_t emotion = 0;
  };
  static constexpr int32_t kPanel = -1;

  explicit SessionReport(std::function<void(const std::string&)> printer);
  void Frame(Engine::World& world);
  void Line(const std::string& text);
  void ReportStates();
  void ReportPopup();
  void ReportGame();
  void ReportCharacters();
  void ReportWorn();
  void ReportGifts();

  std::function<void(const std::string&)> printer_;
  std::shared_ptr<ConsoleTap> console_;
  Counts counts_;
  int32_t frame_ = 0;
  bool scriptEnded_ = false;
  bool counted_ = false;
  std::string popup_;
  int32_t timesChanged_ = -1;
  int32_t floor_ = 0;
  std::map<int32_t, CharacterSeen> characters_;  // by instance id
  struct Worn {
    std::string wearer, item;
  };
  std::map<int32_t, Worn> worn_;                 // by the item's instance id
  std::set<int32_t> items_;                      // the wearable items seen, by instance id
  std::map<int32_t, bool> gifts_;                // box → opened, by instance id
};

}  // namespace PlayHouse
