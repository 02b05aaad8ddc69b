/*
 * Loads the text for LoadAndParseResource outside the template and turns a missing asset into an
 * exception before its null pointer could be read.
 */
#include "External/Services/Utils/Runtime/persistence/Utils.hpp"

#include "engine/scenes/Resources.hpp"
#include "engine/scenes/TextAsset.hpp"

namespace Quillon::Services::Utils {

std::string Utils::ResourceText(std::string_view resourceFilePath) {
  auto* asset = Engine::Resources::Load<Engine::TextAsset>(resourceFilePath);
  if (!asset) throw Support::InvalidOperationException("Resource not found: " + std::string(resourceFilePath));
  return std::string(asset->text());
}

}  // namespace Quillon::Services::Utils
