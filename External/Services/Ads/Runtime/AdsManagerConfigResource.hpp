#pragma once
#include <string_view>

namespace Engine {
class TextAsset;
}

// Build-generated accessor of the ad manager's configuration resource.
namespace Quillon::Builder::CodeGen::AdsManagerConfigResource {

inline constexpr std::string_view path = "Builder-Generated/AdsManager";

// The resource, loaded by path; null when the build holds none.
Engine::TextAsset* resource();

}  // namespace Quillon::Builder::CodeGen::AdsManagerConfigResource
