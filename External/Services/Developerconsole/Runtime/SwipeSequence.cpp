/*
 * Turns the first touch into a grid region once per frame and keeps the latest regions in a queue
 * no longer than the sequence. Update passes the region to AddAndCheck, which skips repeats,
 * queues it with its time and raises the event when IsCorrect accepts order and duration.
 */
#include "External/Services/Developerconsole/Runtime/SwipeSequence.hpp"

#include <cmath>

#include "engine/async/Waits.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Screen.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::DevConsole {

namespace {

// The cell of a coordinate, clamped to the grid: the screen's last odd pixel, a touch off the screen
// and a cell size of 0 (a screen smaller than the grid) all land in a real cell.
int32_t CellOf(float coordinate, int32_t cellSize, int32_t count) {
  if (cellSize <= 0) return 0;
  const double cell = std::floor(static_cast<double>(coordinate) / cellSize);
  if (!(cell > 0)) return 0;  // also NaN
  // On a screen 101 pixels wide with 2 columns a cell is 50 wide, so x = 100 gives cell 2, clamped
  // to 1. Compared as a double, since casting one too large for int32_t is undefined.
  if (cell >= count - 1) return count - 1;
  return static_cast<int32_t>(cell);
}

}  // namespace

SwipeSequence::SwipeSequence(int32_t columns, int32_t rows, std::vector<int32_t> sequence, float maxSequenceSeconds)
    : columns_(columns), rows_(rows), sequence_(std::move(sequence)), maxSequenceSeconds_(maxSequenceSeconds) {
  if (columns_ < 1) throw Support::ArgumentOutOfRangeException("columns");
  if (rows_ < 1) throw Support::ArgumentOutOfRangeException("rows");
  if (sequence_.empty()) throw Support::ArgumentOutOfRangeException("sequence");
}

std::shared_ptr<SwipeSequence> SwipeSequence::Create(int32_t columns, int32_t rows, std::vector<int32_t> sequence,
                                                     float maxSequenceSeconds) {
  std::shared_ptr<SwipeSequence> detector(new SwipeSequence(columns, rows, std::move(sequence), maxSequenceSeconds));
  FrameLoop(detector).Forget();
  return detector;
}

Engine::Task<void> SwipeSequence::FrameLoop(std::weak_ptr<SwipeSequence> detector) {
  while (true) {
    // The strong reference ends with this if statement, before the wait, so the suspended loop
    // does not keep the detector alive.
    if (auto held = detector.lock())
      held->Update();
    else
      co_return;
    co_await Engine::Async::NextFrame(Engine::Async::Phase::Update);
  }
}

void SwipeSequence::Update() {
  // Lifting the finger keeps lastRegionId_, so touching the same region again adds nothing; a
  // sequence with equal neighbours can never match.
  if (Engine::Input::touchCount() < 1) return;
  const Engine::Vector2 position = Engine::Input::GetTouch(0).position;
  const int32_t region = RegionAt(position.x, position.y);
  AddAndCheck(region);
  // Stored after the check; stored earlier, every region would look like a repeat.
  lastRegionId_ = region;
}

int32_t SwipeSequence::RegionAt(float x, float y) const {
  const int32_t column = CellOf(x, Engine::Screen::width() / columns_, columns_);
  const int32_t row = CellOf(y, Engine::Screen::height() / rows_, rows_);
  return row * columns_ + column;
}

void SwipeSequence::AddAndCheck(int32_t region) {
  if (lastRegionId_ == region) return;
  // The queue slides: for the sequence 0, 1, 3, a queue of 2, 0, 1 drops the 2 when 3 arrives and
  // matches.
  if (sequenceQueue_.size() >= sequence_.size()) sequenceQueue_.pop_front();
  sequenceQueue_.push_back({Engine::Time::realtimeSinceStartup(), region});
  if (!IsCorrect()) return;
  swipeSequenceComplete_.Invoke();
  // Without clearing, the end of one gesture could begin the next: after 0, 1, 0, a further 1, 0
  // would match again.
  sequenceQueue_.clear();
}

bool SwipeSequence::IsCorrect() const {
  if (sequenceQueue_.size() != sequence_.size()) return false;
  if (sequenceQueue_.back().time > sequenceQueue_.front().time + maxSequenceSeconds_) return false;
  for (size_t i = 0; i < sequence_.size(); ++i)
    if (sequenceQueue_[i].regionId != sequence_[i]) return false;
  return true;
}

}  // namespace Quillon::Services::DevConsole
