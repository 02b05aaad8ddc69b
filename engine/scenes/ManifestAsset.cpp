/*
 * Stores the kind, manifest text and data bytes as they are given; nothing is parsed or checked
 * here.
 */
#include "engine/scenes/ManifestAsset.hpp"

namespace Engine {

ManifestAsset::ManifestAsset(std::string name, std::string kind, std::string manifest, std::string data)
    : kind_(std::move(kind)), manifest_(std::move(manifest)), data_(std::move(data)) {
  set_name(std::move(name));
}

const Support::Type& ManifestAsset::GetType() const { return Support::TypeOf<ManifestAsset>(); }

}  // namespace Engine
