#pragma once
#include <cstdint>

class ContentSet;
class Workbench;
namespace Engine {
class Transform;
}

// The fashion floor's photo studio: the backdrop of five rolls, the studio camera drawing it into a
// render texture, the photo camera printing what it draws, and the white flash.
namespace PhotoCornerContent {

// The studio's render texture and the photos' material; before the game scene.
void Manifests(ContentSet& set);
// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace PhotoCornerContent
