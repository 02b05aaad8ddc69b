#pragma once
#include <cstdint>
#include <vector>

namespace Engine::Testing {

// Records the values an event delivers. Listener() gives a callable for AddListener or a delegate;
// the recorder must outlive the registration.
template <class T>
class Recorder {
 public:
  void operator()(const T& value) { values_.push_back(value); }
  auto Listener() {
    return [this](const T& value) { values_.push_back(value); };
  }
  const std::vector<T>& values() const { return values_; }
  int32_t count() const { return static_cast<int32_t>(values_.size()); }
  const T& last() const { return values_.back(); }
  void Clear() { values_.clear(); }

 private:
  std::vector<T> values_;
};

}  // namespace Engine::Testing
