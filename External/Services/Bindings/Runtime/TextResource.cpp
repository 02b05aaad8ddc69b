/*
 * Loads a text resource and copies its text out, turning a null asset into an exception.
 * TextOrThrow needs the path only for the message, so it also serves assets loaded elsewhere.
 */
#include "External/Services/Bindings/Runtime/TextResource.hpp"

#include "engine/scenes/Resources.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Bindings {

std::string TextOrThrow(const Engine::TextAsset* asset, std::string_view path) {
  if (!asset) throw Support::NullReferenceException("No text resource at \"" + std::string(path) + "\".");
  return std::string(asset->text());
}

std::string LoadTextResource(std::string_view path) {
  return TextOrThrow(Engine::Resources::Load<Engine::TextAsset>(path), path);
}

}  // namespace Quillon::Services::Bindings
