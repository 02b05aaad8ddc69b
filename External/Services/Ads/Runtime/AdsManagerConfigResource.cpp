/*
 * Fetches the ads configuration text through the engine's resource loader, asking it again on each
 * call without caching here.
 */
#include "External/Services/Ads/Runtime/AdsManagerConfigResource.hpp"

#include "engine/scenes/Resources.hpp"
#include "engine/scenes/TextAsset.hpp"

namespace Quillon::Builder::CodeGen::AdsManagerConfigResource {

Engine::TextAsset* resource() { return Engine::Resources::Load<Engine::TextAsset>(path); }

}  // namespace Quillon::Builder::CodeGen::AdsManagerConfigResource
