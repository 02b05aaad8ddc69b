#pragma once
#include <string>

#include "engine/images/ImageData.hpp"

namespace Engine::Testing {

// Compares a picture with the golden PNG tests/engine/drawing/<name>.png: each channel within
// 2/255, and at most 0.1 % of the pixels beyond that. Answers an empty text when it matches, else
// what differs (the first pixel beyond the tolerance), after writing the difference picture
// <name>-difference.png into the build folder. GOLDEN_UPDATE=1 rewrites the golden file instead.
std::string CompareWithGolden(const Images::ImageData& image, const std::string& name);

}  // namespace Engine::Testing
