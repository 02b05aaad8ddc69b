#pragma once

#include "engine/core/Handle.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Engine {
class GameObject;
}

// The authoring tools' mesh parts: each handle left unset takes the object's component of its kind,
// added when the object has none.
void CheckMeshComponents(Engine::GameObject& object, Engine::Handle<Engine::MeshFilter>& filter,
                         Engine::Handle<Engine::MeshRenderer>& renderer);
