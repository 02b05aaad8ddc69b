/*
 * Turns project.json into settings and passes some of them on to the engine. Reload gets the text
 * from Content, Parse fills a new object through VisitFields, and Apply hands the fixed step, the
 * layer names and the execution orders to their owners. The other fields stay here and are looked
 * up by scene or layer. Each Parse starts from the defaults, so values of the previous settings
 * object do not carry over.
 */
#include "engine/scenes/ProjectSettings.hpp"

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/scenes/Content.hpp"
#include "support/Format.hpp"

namespace Engine {

void ProjectSettings::ExecutionOrder::VisitFields(FieldVisitor& v) {
  v("type", type);
  v("order", order);
}

// The strings are the JSON keys, so changing one makes existing project files lose that setting.
void ProjectSettings::VisitFields(FieldVisitor& v) {
  v("scenes", scenes);
  v("layers", layers);
  v("tags", tags);
  v("sortingLayers", sortingLayers);
  v("fixedDeltaTime", fixedDeltaTime);
  v("executionOrder", executionOrder);
  v("layerCollisionMatrix", layerCollisionMatrix);
}

ProjectSettings& ProjectSettings::current() {
  static PerEngine<ProjectSettings> settings;
  return *settings;
}

ProjectSettings ProjectSettings::Parse(std::string_view json, std::string_view source) {
  ProjectSettings settings;
  nlohmann::json document;
  if (std::string problem = ParseJson(json, document); !problem.empty()) {
    Console::Error(Support::Format("{0}: the project settings are not valid JSON: {1}; the defaults apply.", source,
                                   problem));
    return settings;
  }
  if (!document.is_object()) {
    Console::Error(Support::Format("{0}: the project settings are not a JSON object; the defaults apply.", source));
    return settings;
  }
  JsonFieldReader reader(document, std::string(source));
  settings.VisitFields(reader);
  // Layer numbers are bit positions in 32-bit masks, so a list of 40 names is cut to its first 32.
  if (settings.layers.size() > 32) {
    Console::Warning(Support::Format("{0}: only 32 layers exist; the names after the 32nd are ignored.", source));
    settings.layers.resize(32);
  }
  if (settings.layerCollisionMatrix.size() > 32) {
    Console::Warning(Support::Format("{0}: only 32 layers exist; the collision masks after the 32nd are ignored.", source));
    settings.layerCollisionMatrix.resize(32);
  }
  return settings;
}

void ProjectSettings::Reload() {
  auto text = Content::current().Read("project.json");
  // A missing file resets the settings to the defaults instead of keeping the previous ones.
  current() = text ? Parse(*text, "project.json") : ProjectSettings{};
  current().Apply();
}

void ProjectSettings::Apply() const {
  Time::set_fixedDeltaTime(fixedDeltaTime);
  LayerMask::SetLayerNames(layers);
  ComponentRegistry& registry = ComponentRegistry::current();
  for (const ExecutionOrder& entry : executionOrder) {
    // A type must be registered by now for its override to take effect. An unknown one is reported
    // and the remaining entries still apply.
    if (const ComponentType* type = registry.Find(entry.type))
      registry.SetExecutionOrder(*type, entry.order);
    else
      Console::Warning(Support::Format("project.json: the execution order names the unknown component type '{0}'.",
                                       entry.type));
  }
}

// "Levels/Intro" gives "Intro", and "Boot" comes back whole. The result is a view into the path
// and is valid only as long as the path's text.
std::string_view ProjectSettings::SceneName(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Full paths are tried before names: with the list "Levels/Intro", "Intro", the scene "Intro"
// gives 1, not 0. Among equal names the first listed wins.
int32_t ProjectSettings::BuildIndexOf(std::string_view scene) const {
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == scene) return static_cast<int32_t>(i);
  for (size_t i = 0; i < scenes.size(); ++i)
    if (SceneName(scenes[i]) == scene) return static_cast<int32_t>(i);
  return -1;
}

int32_t ProjectSettings::NameToLayer(std::string_view name) const {
  // Unnamed layers are stored as empty strings, so without this test an empty name would find the
  // first of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int32_t>(i);
  return -1;
}

bool ProjectSettings::LayersCollide(int32_t a, int32_t b) const {
  auto allows = [this](int32_t layer, int32_t other) {
    auto index = static_cast<size_t>(layer);
    // The shift is done before the &. The mask 4294967039 has only bit 8 clear, so a layer 1 with
    // that entry refuses layer 8. As both directions must allow the pair, the order of the
    // arguments does not matter.
    return index >= layerCollisionMatrix.size() || (layerCollisionMatrix[index] >> other & 1u) != 0;
  };
  return allows(a, b) && allows(b, a);
}

std::string ProjectSettings::LayerToName(int32_t layer) const {
  if (layer < 0 || layer >= static_cast<int32_t>(layers.size())) return {};
  return layers[static_cast<size_t>(layer)];
}

}  // namespace Engine
