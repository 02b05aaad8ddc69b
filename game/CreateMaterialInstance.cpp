/*
 * Looks up the sprite view and its material once at start, then writes m_Color into the material's
 * under colour. A missing view and a missing material end in the same logged error.
 */
#include "game/CreateMaterialInstance.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"

void CreateMaterialInstance::Start() {
  auto* view = GetComponent<Engine::SpriteRenderer>();
  Engine::Material* material = view ? view->material() : nullptr;
  if (!material) {
    Log::Error("CreateMaterialInstance: " + name() + " has no sprite view with a material");
    return;
  }
  material->SetColor(kColorUnder, m_Color);
}

void CreateMaterialInstance::VisitFields(Engine::FieldVisitor& v) { v("m_Color", m_Color); }
