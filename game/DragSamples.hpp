#pragma once
#include <array>
#include <cstddef>

// The last N drag samples in a fixed array, oldest first: below N a sample is appended, at N the
// others shift one place toward the front and it takes the last place. Nothing is allocated.
template <size_t N>
class DragSamples {
 public:
  void Add(float value) {
    if (count_ < N) {
      values_[count_++] = value;
      return;
    }
    for (size_t i = 1; i < N; ++i) values_[i - 1] = values_[i];
    values_[N - 1] = value;
  }
  // Empties the list.
  void Clear() { count_ = 0; }
  // Keeps the count, every sample 0.
  void Zero() { values_.fill(0); }
  size_t Count() const { return count_; }
  float operator[](size_t i) const { return values_[i]; }
  // Summed from the oldest.
  float Sum() const {
    float sum = 0;
    for (size_t i = 0; i < count_; ++i) sum += values_[i];
    return sum;
  }
  // The sum over the count, over 1 for an empty list (so 0).
  float Mean() const { return Sum() / static_cast<float>(count_ == 0 ? 1 : count_); }

 private:
  std::array<float, N> values_{};
  size_t count_ = 0;
};
