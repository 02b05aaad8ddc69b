/*
 * Keeps what sources did as entries in a deque, tells subscribers about each one and formats them
 * as text. Record appends, raises the event and then trims to the capacity.
 */
#include "engine/audio/AudioLog.hpp"

#include "engine/context/PerEngine.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

std::string_view Verb(AudioEvent event) {
  switch (event) {
    case AudioEvent::Play: return "play";
    case AudioEvent::Stop: return "stop";
    case AudioEvent::Pause: return "pause";
    case AudioEvent::UnPause: return "unpause";
    case AudioEvent::OneShot: return "one-shot";
    case AudioEvent::End: return "end";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "?";
}

}  // namespace

std::string AudioLogEntry::ToString() const { return std::to_string(frame) + " " + Describe(); }

std::string AudioLogEntry::Describe() const {
  // The rounding affects the text alone, so two entries that print alike can still compare
  // unequal.
  return Support::Format("{0} {1} clip {2} volume {3:F2} pitch {4:F2}", Verb(event), objectPath,
                         clip.empty() ? std::string("(none)") : clip, volume, pitch);
}

AudioLog& AudioLog::current() {
  static PerEngine<AudioLog> log;
  return *log;
}

void AudioLog::Record(AudioLogEntry entry) {
  entries_.push_back(std::move(entry));
  recorded.Invoke(entries_.back());  // a deque keeps the reference valid while handlers record more
  Trim();
}

void AudioLog::set_capacity(size_t entries) {
  capacity_ = entries;
  Trim();
}

// Drops from the front, where the oldest entries are: at capacity 2, a third entry pushes out the
// first. Capacity 0 skips the loop.
void AudioLog::Trim() {
  while (capacity_ > 0 && entries_.size() > capacity_) entries_.pop_front();
}

std::vector<std::string> AudioLog::Lines() const {
  std::vector<std::string> lines;
  for (const AudioLogEntry& entry : entries_) lines.push_back(entry.ToString());
  return lines;
}

}  // namespace Engine
