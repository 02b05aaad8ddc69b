#pragma once
#include <cstdint>

// What the text argument of a ParallelJsonReader read holds (ParallelJsonReader::StrType).
enum class ParallelJsonReaderStrType : int32_t {
  Json = 0,      // the JSON text itself
  FilePath = 1,  // the path of a file whose content is the JSON text
};
