#pragma once
#include <string>
#include <string_view>

namespace Engine {
class TextAsset;
}

namespace Quillon::Services::Bindings {

// The whole text of the resource loaded from path; throws NullReferenceException naming the path
// when the asset is null.
std::string TextOrThrow(const Engine::TextAsset* asset, std::string_view path);
// The whole text of the built-in text resource at the path (no extension), as TextOrThrow.
std::string LoadTextResource(std::string_view path);

}  // namespace Quillon::Services::Bindings
