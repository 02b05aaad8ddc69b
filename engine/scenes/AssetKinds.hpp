#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"

namespace Engine {

// One resource file as a loader sees it.
struct AssetFile {
  std::string resourcePath;  // "Sprites/Hat"
  std::string contentPath;   // "Resources/Sprites/Hat.sprite.json"
  std::string name;          // "Hat"
  std::string bytes;
};

// Makes the asset of a file: the main asset first, then its named sub-assets ("Sprites/Atlas#Hat").
// Nothing, after a console error, when the file's data is broken.
using AssetLoader = std::function<std::vector<std::shared_ptr<Object>>(const AssetFile& file)>;

// The current World's resource file kinds by file suffix. Built in: ".asset.json" (AssetObject),
// ".txt", ".json", ".bytes", ".csv" (TextAsset), and the manifests ".sprite.json", ".audio.json",
// ".anim.json", ".controller.json", ".mat.json", ".font.json" (ManifestAsset). A module that gives a
// kind its own class registers its loader for the suffix, which replaces the one before. Templates
// (".template.json") are built by the AssetStore itself.
class AssetKinds {
 public:
  struct Kind {
    std::string suffix;
    AssetLoader loader;
  };

  static AssetKinds& current();
  AssetKinds();

  void Register(std::string suffix, AssetLoader loader);
  const std::vector<Kind>& kinds() const { return kinds_; }
  // The kind whose suffix is the longest that ends the file name; null when none does.
  const Kind* KindOf(std::string_view fileName) const;

 private:
  std::vector<Kind> kinds_;
};

}  // namespace Engine
