/*
 * Turns JSON values into manifest files of a ContentSet and builds the two-state controllers of
 * machines, which callers then pass to Add.
 */
#include "tools/content/ContentManifests.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "tools/content/ContentSet.hpp"

namespace ContentManifests {

using Json = nlohmann::ordered_json;

void Add(ContentSet& set, std::string_view path, std::string_view kind, const Json& manifest) {
  set.Add("Resources/" + std::string(path) + "." + std::string(kind) + ".json", manifest.dump(2) + "\n");
}

Json MachineController(std::string_view working, float seconds, bool loop) {
  Json back = Json::array();
  // A looping state gets no transition back, so it has to be left by code; a one-shot state
  // returns at exitTime 1, its full length, with no condition to meet.
  if (!loop) back.push_back({{"from", working}, {"to", "Idle"}, {"exitTime", 1}, {"conditions", Json::array()}});
  Json controller;
  controller["parameters"] = Json::array();
  controller["layers"] = {{{"name", "Base Layer"},
                           {"defaultState", "Idle"},
                           {"states",
                            {{{"name", "Idle"}, {"length", 1}, {"loop", true}},
                             {{"name", working}, {"length", seconds}, {"loop", loop}}}},
                           {"transitions", back}}};
  return controller;
}

}  // namespace ContentManifests
