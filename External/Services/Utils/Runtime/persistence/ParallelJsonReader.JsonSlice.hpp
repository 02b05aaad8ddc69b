#pragma once
#include <cstdint>

// One element object of a JSON array in its text (ParallelJsonReader::JsonSlice): the byte index of
// its opening brace and its length up to and including the matching closing brace.
class ParallelJsonReaderJsonSlice {
 public:
  ParallelJsonReaderJsonSlice(int32_t start, int32_t length) : start_(start), length_(length) {}
  int32_t start() const { return start_; }
  int32_t length() const { return length_; }
  friend bool operator==(const ParallelJsonReaderJsonSlice&, const ParallelJsonReaderJsonSlice&) = default;

 private:
  int32_t start_;
  int32_t length_;
};
