#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class ClothesManager;
class ContentSet;
class Workbench;
namespace Engine {
class Transform;
}

// The fashion floor's clothes: the catalogue of the clothes manager, the garments with their
// packed and full looks, the clothes rail with its hangers, the clothes machine and the curtains.
namespace ClothesContent {

// The body-skin and skirt textures and the shirt strip's material.
void Manifests(ContentSet& set);
// One template per garment of the catalogue, and the costume (its coat carrying its trousers).
void Templates(ContentSet& set);
// The resource path of a garment's template.
std::string TemplatePath(std::string_view garment);
// Fills the catalogue: one entry per garment object name.
void Catalogue(ClothesManager& clothes);
// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace ClothesContent
