/*
 * Loads the defaults asset from the engine's resources by its fixed path; nothing is kept here
 * between calls.
 */
#include "External/Services/Bindings/Runtime/RemoteConfigResource.hpp"

#include "engine/scenes/Resources.hpp"
#include "engine/scenes/TextAsset.hpp"

namespace Quillon::Builder::CodeGen::RemoteConfigResource {

Engine::TextAsset* resource() { return Engine::Resources::Load<Engine::TextAsset>(path); }

}  // namespace Quillon::Builder::CodeGen::RemoteConfigResource
