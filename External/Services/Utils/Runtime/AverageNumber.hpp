#pragma once
#include <cstdint>
#include <vector>

// The rolling mean of the last `count` samples. A sum that turns NaN (an infinity cancelled, or a NaN
// sample) clears the whole average, samples, sum, slot and count, so the mean never counts zeroed
// slots; the sample that caused it counts afresh unless it is NaN itself, which is dropped.
class AverageNumber {
 public:
  // count < 1 throws ArgumentOutOfRangeException.
  explicit AverageNumber(int32_t count);

  const std::vector<float>& numbers() const { return numbers_; }
  float sum() const { return sum_; }
  // The next slot to write.
  int32_t index() const { return index_; }
  // Samples held, at most count.
  int32_t addedCount() const { return addedCount_; }
  bool reachedCount() const { return addedCount_ == static_cast<int32_t>(numbers_.size()); }
  // 0 while empty, else sum / addedCount.
  float average() const { return addedCount_ == 0 ? 0.0f : sum_ / static_cast<float>(addedCount_); }

  // Replaces the oldest sample once count are held.
  void Add(float x);

 private:
  void Clear();

  std::vector<float> numbers_;
  float sum_ = 0;
  int32_t index_ = 0;
  int32_t addedCount_ = 0;
};
