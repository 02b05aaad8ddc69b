#pragma once

namespace Engine {

class AssetKinds;

// Gives the render manifests their classes (each a JSON object; missing settings keep defaults):
//   "*.texture.json"  Texture2D: {"width": 64, "height": 32, "format": "RGBA32", "filterMode": "Point",
//                     "wrapMode": "Clamp", "mipChain": false, "readable": true}
//   "*.sprite.json"   Sprite: {"texture": "Textures/Atlas", "rect": {"x": 0, "y": 0, "width": 64,
//                     "height": 64}, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100,
//                     "border": {"x": 0, "y": 0, "z": 0, "w": 0}}; without "texture" the picture
//                     beside the manifest ("Hat.png") becomes its texture (sub-asset "Hat"), and
//                     without one the sprite has no texture
//   "*.mat.json"      Material: {"shader": "Sprites/Default", "renderQueue": 3000, "keywords": [],
//                     "properties": [{"name": "_Color", "type": "Color", "value": {"r": 1, ...}},
//                     {"name": "_MainTex", "type": "Texture", "value": "Textures/Wood",
//                     "offset": {"x": 0, "y": 0}, "scale": {"x": 1, "y": 1}}]}; property types are
//                     Color, Float, Range, Int, Vector and Texture
//   "*.mesh.json"     Mesh: the lists of its vertices, uv, normals and triangles (MeshManifest.hpp)
// Broken data (not an object, a negative size, a texture that does not load, an unknown property
// type, a sprite rect outside its texture) is a console error naming the file; the asset is absent.
void RegisterRenderAssets(AssetKinds& kinds);

}  // namespace Engine
