/*
 * Averages recent 2D samples with a ring buffer and a running sum, so the mean needs no loop over
 * the samples.
 */
#include "External/Services/Utils/Runtime/AverageVector2.hpp"

#include <algorithm>
#include <cmath>

#include "support/Exceptions.hpp"

namespace {

bool HasNaN(Engine::Vector2 v) { return std::isnan(v.x) || std::isnan(v.y); }

}  // namespace

AverageVector2::AverageVector2(int32_t count) {
  if (count < 1) throw Support::ArgumentOutOfRangeException("count");
  numbers_.assign(static_cast<size_t>(count), Engine::Vector2::zero);
}

Engine::Vector2 AverageVector2::average() const {
  return addedCount_ == 0 ? Engine::Vector2::zero : sum_ / static_cast<float>(addedCount_);
}

void AverageVector2::Add(Engine::Vector2 v) {
  sum_ = sum_ - numbers_[static_cast<size_t>(index_)] + v;
  if (HasNaN(sum_)) {
    // Clear also moves index_ back to 0, so a valid sample that caused the reset is written to the
    // first slot.
    Clear();
    if (HasNaN(v)) return;
    sum_ = v;
  }
  numbers_[static_cast<size_t>(index_)] = v;
  int32_t count = static_cast<int32_t>(numbers_.size());
  index_ = (index_ + 1) % count;
  addedCount_ = std::min(addedCount_ + 1, count);
}

void AverageVector2::Clear() {
  std::fill(numbers_.begin(), numbers_.end(), Engine::Vector2::zero);
  sum_ = Engine::Vector2::zero;
  index_ = 0;
  addedCount_ = 0;
}

// The index can stay where it is because all slots are equal. With four slots, Populate (1, 2)
// gives the sum (4, 8); adding (5, 2) then makes it (8, 8), a mean of (2, 2).
void AverageVector2::Populate(Engine::Vector2 v) {
  std::fill(numbers_.begin(), numbers_.end(), v);
  int32_t count = static_cast<int32_t>(numbers_.size());
  sum_ = v * static_cast<float>(count);
  addedCount_ = count;
}
