#pragma once
#include <utility>

namespace Support {

// Runs cleanup that cannot throw when the scope ends.
template <class F>
class Finally {
 public:
  explicit Finally(F cleanup) : cleanup_(std::move(cleanup)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally() { cleanup_(); }

 private:
  F cleanup_;
};

}  // namespace Support
