#pragma once
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// Saves live objects in the scene and template file format that SceneReader builds from, in field
// order: ids are given in pre-order (object, transform, then components), references to objects
// inside the saved trees become {"ref": id}, references to assets {"asset": "path"}; other references
// are saved as null, with a warning.
namespace SceneWriter {

std::string Write(const Scene& scene, bool prettyPrint = true);
// A template: one root object.
std::string WriteTemplate(const GameObject& root, bool prettyPrint = true);
std::string WriteObjects(const std::vector<const GameObject*>& roots, bool prettyPrint = true);

}  // namespace SceneWriter

}  // namespace Engine
