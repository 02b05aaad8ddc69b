#pragma once
#include <cstdint>
#include <vector>

#include "engine/maths/Vector2.hpp"

// The rolling mean of the last `count` 2D samples. A sum with a NaN component clears the whole
// average, so the mean never counts zeroed slots; the sample that caused it counts afresh unless it
// has a NaN component itself, which drops it.
class AverageVector2 {
 public:
  // count < 1 throws ArgumentOutOfRangeException.
  explicit AverageVector2(int32_t count);

  const std::vector<Engine::Vector2>& numbers() const { return numbers_; }
  Engine::Vector2 sum() const { return sum_; }
  // The next slot to write.
  int32_t index() const { return index_; }
  // Samples held, at most count.
  int32_t addedCount() const { return addedCount_; }
  bool reachedCount() const { return addedCount_ == static_cast<int32_t>(numbers_.size()); }
  // Zero while empty, else sum / addedCount.
  Engine::Vector2 average() const;

  // Replaces the oldest sample once count are held.
  void Add(Engine::Vector2 v);
  // Every sample zero, sum zero, index 0, addedCount 0.
  void Clear();
  // Every sample v, sum v × count, full; index unchanged.
  void Populate(Engine::Vector2 v);

 private:
  std::vector<Engine::Vector2> numbers_;
  Engine::Vector2 sum_;
  int32_t index_ = 0;
  int32_t addedCount_ = 0;
};
