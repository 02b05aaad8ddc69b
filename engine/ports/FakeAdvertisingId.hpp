#pragma once
#include <cstdint>
#include <deque>

#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalAdvertisingId.hpp"

namespace Engine::Ports {

// The recording fake of the advertising-id client: answers are scripted in order; an unscripted
// request answers as the local implementation does (no id, tracking limited, next frame).
class FakeAdvertisingId final : public LocalAdvertisingId {
 public:
  Task<AdvertisingIdResult> RequestAdvertisingId() override;

  // The next request answers `result` after the frames.
  void ScriptAnswer(AdvertisingIdResult result, int32_t afterFrames = 1);
  CallLog& log() { return log_; }

 private:
  struct Answer {
    AdvertisingIdResult result;
    int32_t afterFrames;
  };
  CallLog log_;
  std::deque<Answer> answers_;
};

}  // namespace Engine::Ports
