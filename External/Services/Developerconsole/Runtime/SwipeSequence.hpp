#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.hpp"
#include "support/Event.hpp"

namespace Quillon::Services::DevConsole {

// Recognises a secret gesture: the first finger passing through regions of a columns x rows grid of
// the screen (region = row * columns + column, counted from the bottom left) in a fixed order within
// maxSequenceSeconds of real time. A region entered twice in a row counts once. Its frame loop runs
// Update once per frame, in the update phase, while the object lives; a failure ends the loop and
// goes to the task library's unobserved-exception report. Main thread only.
class SwipeSequence {
 public:
  // One region entered, at a real time in seconds.
  struct RegionEntry {
    float time = 0;
    int32_t regionId = 0;
  };

  // Builds the detector and starts its frame loop, which runs the first Update at once. Throws
  // ArgumentOutOfRangeException for fewer than one column or row, or an empty sequence.
  static std::shared_ptr<SwipeSequence> Create(int32_t columns, int32_t rows, std::vector<int32_t> sequence,
                                               float maxSequenceSeconds);

  // Raised when the last regions entered match the sequence in time; the queue is cleared after it.
  Support::Event<>& swipeSequenceComplete() { return swipeSequenceComplete_; }
  // Reads the first touch, if any, and records the region under it.
  void Update();

  int32_t columns() const { return columns_; }
  int32_t rows() const { return rows_; }
  float maxSequenceSeconds() const { return maxSequenceSeconds_; }

 private:
  SwipeSequence(int32_t columns, int32_t rows, std::vector<int32_t> sequence, float maxSequenceSeconds);
  static Engine::Task<void> FrameLoop(std::weak_ptr<SwipeSequence> detector);
  int32_t RegionAt(float x, float y) const;
  void AddAndCheck(int32_t region);
  bool IsCorrect() const;

  int32_t columns_;
  int32_t rows_;
  std::vector<int32_t> sequence_;
  float maxSequenceSeconds_;
  Support::Event<> swipeSequenceComplete_;
  std::deque<RegionEntry> sequenceQueue_;
  std::optional<int32_t> lastRegionId_;
};

}  // namespace Quillon::Services::DevConsole
