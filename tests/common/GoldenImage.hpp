#pragma once
#include <string>

#include "engine/images/ImageData.hpp"

namespace TestCommon {

// Where a test's golden pictures lie, and where a failed comparison writes its difference picture.
struct GoldenFolders {
  std::string golden;
  std::string difference;
};

// Compares a picture with the golden PNG <golden>/<name>.png: each channel within 2/255, and at most
// 0.1 % of the pixels beyond that. Answers an empty text when it matches, else what differs (the
// first pixel beyond the tolerance), after writing the difference picture <difference>/<name>-
// difference.png. GOLDEN_UPDATE=1 rewrites the golden file instead.
std::string CompareWithGolden(const Engine::Images::ImageData& image, const std::string& name,
                              const GoldenFolders& folders);

}  // namespace TestCommon
