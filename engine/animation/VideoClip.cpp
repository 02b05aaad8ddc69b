/*
 * Turns manifest text into clip data. Parse reads the fields through a ManifestReader, and Load
 * hands it the file's bytes, then wraps good data in a named clip. Only Load writes to the
 * console, so other callers of Parse can report the error in their own way.
 */
#include "engine/animation/VideoClip.hpp"

#include <algorithm>

#include "engine/animation/ManifestReader.hpp"
#include "engine/console/Console.hpp"
#include "engine/scenes/AssetKinds.hpp"

namespace Engine {

const Support::Type& VideoClip::GetType() const { return Support::TypeOf<VideoClip>(); }

std::optional<VideoClip::Data> VideoClip::Parse(const std::string& json, const std::string& source,
                                               std::string& error) {
  ManifestReader reader(source);
  Data data;
  if (const auto* manifest = reader.Parse(json)) {
    data.length = reader.Double(*manifest, "length", 0, true);
    // Negative sizes become 0 before the cast; without the clamp, a width of -5 would wrap to
    // 4294967291.
    data.width = static_cast<uint32_t>(std::max(0, reader.Int(*manifest, "width", 0)));
    data.height = static_cast<uint32_t>(std::max(0, reader.Int(*manifest, "height", 0)));
    data.frameRate = reader.Double(*manifest, "frameRate", 30, true);
  }
  // One check after all the reads, since the reader keeps the problem.
  if (!reader.ok()) {
    error = reader.problem();
    return std::nullopt;
  }
  return data;
}

std::vector<std::shared_ptr<Object>> VideoClip::Load(const AssetFile& file) {
  std::string error;
  std::optional<Data> data = Parse(file.bytes, file.contentPath, error);
  if (!data) {
    Console::Error(error);
    return {};
  }
  auto clip = std::make_shared<VideoClip>(*data);
  clip->set_name(file.name);
  return {clip};
}

}  // namespace Engine
