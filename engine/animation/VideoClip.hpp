#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"

namespace Engine {

struct AssetFile;

// A video's data as the player needs it: length, picture size and frame rate (no frames are held).
// An asset compared by identity, loaded from "*.video.json": {"length": 12.5, "width": 1280,
// "height": 720, "frameRate": 30}.
class VideoClip final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "VideoClip";

  struct Data {
    double length = 0;  // seconds
    uint32_t width = 0, height = 0;
    double frameRate = 30;
  };

  explicit VideoClip(Data data) : data_(data) {}
  double length() const { return data_.length; }
  uint32_t width() const { return data_.width; }
  uint32_t height() const { return data_.height; }
  double frameRate() const { return data_.frameRate; }
  const Support::Type& GetType() const override;

  // The data of a manifest text; none, with the problem written to `error`, when it is broken.
  static std::optional<Data> Parse(const std::string& json, const std::string& source, std::string& error);
  // The clip of a manifest file; nothing, after a console error naming the file, when it is broken.
  static std::vector<std::shared_ptr<Object>> Load(const AssetFile& file);

 private:
  Data data_;
};

}  // namespace Engine
