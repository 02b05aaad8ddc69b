#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/EnumTraits.hpp"
#include "support/Event.hpp"

namespace Engine {

enum class AudioEvent : int32_t { Play = 0, Stop = 1, Pause = 2, UnPause = 3, OneShot = 4, End = 5 };

// One line of the audio log: what a source did, where, with which clip, how loud and how fast.
struct AudioLogEntry {
  int32_t frame = 0;
  AudioEvent event = AudioEvent::Play;
  std::string objectPath;  // "Stage/Speaker"
  std::string clip;        // the clip's name; empty without a clip
  float volume = 0;        // effective: source (× one-shot scale) × listener, 0 when muted
  float pitch = 1;

  bool operator==(const AudioLogEntry&) const = default;
  // "12 play Stage/Speaker clip Beep volume 0.50 pitch 1.00"
  std::string ToString() const;
  // The same without the frame.
  std::string Describe() const;
};

// The current World's audio log: every play, stop, pause, unpause, one-shot and natural end, in
// order. Tests and golden runs assert on it; a front end plays from it. Unbounded unless a capacity
// is set (the live runner sets one). Main thread only.
class AudioLog {
 public:
  static AudioLog& current();

  void Record(AudioLogEntry entry);
  // The entries kept, oldest first.
  const std::deque<AudioLogEntry>& entries() const { return entries_; }
  std::vector<std::string> Lines() const;
  void Clear() { entries_.clear(); }
  // Keeps only the newest `entries` entries from now on (dropping the oldest); 0: every entry.
  void set_capacity(size_t entries);
  size_t capacity() const { return capacity_; }
  // Raised with each entry as it is recorded, whether it is kept or not.
  Support::Event<const AudioLogEntry&> recorded;

 private:
  void Trim();

  std::deque<AudioLogEntry> entries_;
  size_t capacity_ = 0;
};

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::AudioEvent> {
  using E = Engine::AudioEvent;
  static constexpr std::string_view fullName = "Engine.AudioEvent";
  static constexpr std::array<std::pair<E, std::string_view>, 6> members{{{E::Play, "Play"},
                                                                          {E::Stop, "Stop"},
                                                                          {E::Pause, "Pause"},
                                                                          {E::UnPause, "UnPause"},
                                                                          {E::OneShot, "OneShot"},
                                                                          {E::End, "End"}}};
};
