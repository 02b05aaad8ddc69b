#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FieldVisitor;

// The project's settings, from "project.json" in the content:
//   {"scenes": ["Boot", "Levels/Intro"], "layers": ["Default", "", ...], "tags": ["Player"],
//    "sortingLayers": ["Default", "Front"],
//    "fixedDeltaTime": 0.02, "executionOrder": [{"type": "GameManager", "order": -100}],
//    "layerCollisionMatrix": [4294967295, 4294967039, ...]}
// Scenes are paths under Scenes/ without ".scene.json"; a scene's build index is its place in that
// list and its name the path's last segment. Layer names are listed by layer number (0 to 31).
// Reading is lenient: missing settings keep their defaults, wrong kinds are warned about.
struct ProjectSettings {
  struct ExecutionOrder {
    std::string type;
    int32_t order = 0;
    void VisitFields(FieldVisitor& v);
  };

  std::vector<std::string> scenes;
  std::vector<std::string> layers{"Default"};
  std::vector<std::string> tags;
  // Renderer sorting layers in draw order; a layer's id is its place here.
  std::vector<std::string> sortingLayers{"Default"};
  float fixedDeltaTime = 0.02f;
  std::vector<ExecutionOrder> executionOrder;
  // Which layers' 2D colliders may pair as triggers, by layer number: entry n is the mask of the
  // layers layer n collides with. A layer past the list collides with every layer.
  std::vector<uint32_t> layerCollisionMatrix;

  void VisitFields(FieldVisitor& v);

  // The current World's settings.
  static ProjectSettings& current();
  // Reads "project.json" from the current content (defaults when there is none) and applies it to
  // the current World: the fixed step, the layer names (LayerMask) and the execution-order
  // overrides. Malformed text is a console error and leaves the defaults.
  static void Reload();
  static ProjectSettings Parse(std::string_view json, std::string_view source);
  void Apply() const;

  // -1 when the scene is not in the build list; matched by path or by name.
  int32_t BuildIndexOf(std::string_view scene) const;
  // The scene's name: the last segment of its path.
  static std::string_view SceneName(std::string_view path);
  // The names as listed, without the built-in ones LayerMask adds; -1 for an unnamed layer.
  int32_t NameToLayer(std::string_view name) const;
  // Empty for an unnamed or out-of-range layer.
  std::string LayerToName(int32_t layer) const;
  // Whether 2D colliders on the two layers (0 to 31) may pair: neither layer's entry clears the
  // other's bit.
  bool LayersCollide(int32_t a, int32_t b) const;
};

}  // namespace Engine
