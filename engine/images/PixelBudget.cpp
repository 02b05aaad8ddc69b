/*
 * Holds the one size check that both decoders share, together with the wording of its refusal.
 */
#include "engine/images/PixelBudget.hpp"

#include "engine/images/Images.hpp"

namespace Engine::Images::detail {

// 4096 x 4096 x 4 is 67108864 bytes. Another limit stops the build, because the message below
// names 64 MiB in plain text.
static_assert(int64_t{kMaxDecodedDimension} * kMaxDecodedDimension * 4 == int64_t{64} << 20,
              "the pixel budget is 64 MiB of RGBA");

// The reason is left untouched when the size fits.
bool FitsPixelBudget(int64_t width, int64_t height, std::string& reason) {
  if (width >= 1 && height >= 1 && width <= kMaxDecodedDimension && height <= kMaxDecodedDimension) return true;
  const std::string limit = std::to_string(kMaxDecodedDimension);
  reason = "The picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, outside 1 to " +
           limit + " each way (" + limit + " x " + limit + " is 64 MiB of RGBA).";
  return false;
}

}  // namespace Engine::Images::detail
