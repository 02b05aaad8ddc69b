#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class ContentSet;

// Manifests the props' builders write: their files and the small animator controllers of machines.
namespace ContentManifests {

// Adds "Resources/" + path + "." + kind + ".json" with the manifest's text.
void Add(ContentSet& set, std::string_view path, std::string_view kind, const nlohmann::ordered_json& manifest);
// A controller of one layer: "Idle" (its default, looping) and the working state of `seconds`, which
// returns to "Idle" when it ends unless it loops.
nlohmann::ordered_json MachineController(std::string_view working, float seconds, bool loop);

}  // namespace ContentManifests
