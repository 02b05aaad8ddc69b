#pragma once
#include <string_view>

namespace Engine {
class TextAsset;
}

// Build-generated accessors of the built-in configuration resources.
namespace Quillon::Builder::CodeGen::RemoteConfigResource {

inline constexpr std::string_view path = "Builder-Generated/RemoteConfigData";

// The defaults resource, loaded by path; null when the build holds none.
Engine::TextAsset* resource();

}  // namespace Quillon::Builder::CodeGen::RemoteConfigResource
