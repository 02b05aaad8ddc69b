#include "engine/images/JpegDecoding.hpp"

#include <turbojpeg.h>

#include <memory>

#include "engine/images/PixelBudget.hpp"

namespace Engine::Images::detail {

namespace {

struct HandleDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};

// A damaged stream is refused rather than shown half grey; a progressive picture with an
// unreasonable number of scans is refused rather than decoded for minutes.
constexpr int kFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

}  // namespace

std::optional<ImageData> DecodeJpeg(std::span<const uint8_t> bytes, std::string& reason) {
  std::unique_ptr<void, HandleDeleter> handle(tjInitDecompress());
  if (!handle) {
    reason = std::string("The JPEG decoder cannot start: ") + tjGetErrorStr2(nullptr) + ".";
    return std::nullopt;
  }
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colorspace) != 0) {
    reason = std::string("The JPEG header cannot be read: ") + tjGetErrorStr2(handle.get()) + ".";
    return std::nullopt;
  }
  if (!FitsPixelBudget(width, height, reason)) return std::nullopt;
  ImageData image{width, height, {}};
  image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  if (tjDecompress2(handle.get(), bytes.data(), bytes.size(), image.rgba.data(), width, 0, height, TJPF_RGBA,
                    kFlags) != 0) {
    reason = std::string("The JPEG picture cannot be decoded: ") + tjGetErrorStr2(handle.get()) + ".";
    return std::nullopt;
  }
  return image;
}

}  // namespace Engine::Images::detail
