/*
 * Keeps a ring of samples with a running sum, so adding one costs the same for any ring size.
 */
#include "External/Services/Utils/Runtime/AverageNumber.hpp"

#include <algorithm>
#include <cmath>

#include "support/Exceptions.hpp"

AverageNumber::AverageNumber(int32_t count) {
  if (count < 1) throw Support::ArgumentOutOfRangeException("count");
  numbers_.assign(static_cast<size_t>(count), 0.0f);
}

void AverageNumber::Add(float x) {
  // Unused slots hold 0, so one formula serves a filling and a full ring. With three slots holding
  // 1, 2, 3, adding 4 gives 6 - 1 + 4 = 9, a mean of 3.
  sum_ = sum_ - numbers_[static_cast<size_t>(index_)] + x;
  if (std::isnan(sum_)) {
    Clear();
    if (std::isnan(x)) return;
    sum_ = x;
  }
  numbers_[static_cast<size_t>(index_)] = x;
  int32_t count = static_cast<int32_t>(numbers_.size());
  index_ = (index_ + 1) % count;
  addedCount_ = std::min(addedCount_ + 1, count);
}

void AverageNumber::Clear() {
  std::fill(numbers_.begin(), numbers_.end(), 0.0f);
  sum_ = 0;
  index_ = 0;
  addedCount_ = 0;
}
