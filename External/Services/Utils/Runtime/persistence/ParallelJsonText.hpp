#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.JsonSlice.hpp"

// The text routines of the slicing reader (ParallelJsonReader's LineColToIndex and
// SliceJsonObjectArrayElementRanges). Positions are UTF-8 byte indexes; any thread.
namespace ParallelJsonText {

// The index of position col of line (from 1) in json; only a line feed ends a line.
int32_t LineColToIndex(std::string_view json, int32_t line, int32_t col);

// Appends one slice per element object from arrayContentStart on and returns the index just after
// the closing bracket. Throws InvalidOperationException for a character that cannot start an element
// or end the array, and for a text that ends inside an element or before the closing bracket.
int32_t SliceJsonObjectArrayElementRanges(std::string_view json, int32_t arrayContentStart,
                                          std::vector<ParallelJsonReaderJsonSlice>& output);

}  // namespace ParallelJsonText
