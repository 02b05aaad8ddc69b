#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"

namespace Engine {

// An asset described by a small JSON manifest, kept as it is until the module that draws or plays it
// registers its own kind (AssetKinds): a sprite ("*.sprite.json": rect, pivot, pixels per unit, with
// an optional picture beside it), an audio clip ("*.audio.json": length, frequency, channels, with
// optional sample data), an animation clip, an animator controller, a material or a font.
class ManifestAsset final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "ManifestAsset";

  ManifestAsset(std::string name, std::string kind, std::string manifest, std::string data);

  // "sprite", "audio", "animation", "animator", "material" or "font".
  const std::string& kind() const { return kind_; }
  // The manifest's JSON text (checked to be an object).
  const std::string& manifest() const { return manifest_; }
  // The bytes of the picture or sample file beside the manifest; empty when there is none.
  const std::string& data() const { return data_; }
  const Support::Type& GetType() const override;

 private:
  std::string kind_;
  std::string manifest_;
  std::string data_;
};

}  // namespace Engine
