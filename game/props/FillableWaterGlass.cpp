/*
 * Shows a fill level through a material instead of by movement. FindMaterial fills m_Material, and
 * until it has succeeded the level still changes in the base while the alpha and colour calls do
 * nothing.
 */
#include "game/props/FillableWaterGlass.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"

void FillableWaterGlass::FindMaterial() {
  Engine::Transform* water = transform()->Find(kWaterName);
  auto* mesh = water ? water->GetComponent<Engine::MeshRenderer>() : nullptr;
  m_Material = mesh ? mesh->material() : nullptr;
  if (!m_Material) Log::Error("FillableWaterGlass: " + name() + " has no mesh " + std::string(kWaterName) + " with a material");
}

void FillableWaterGlass::SetWaterLevel(float value) {
  FillWaterToGlass::SetWaterLevel(value);
  // Sends the accumulated m_Value, not the added amount in value.
  if (Engine::Material* material = m_Material.get()) material->SetFloat(kAlpha, m_Value);
}

void FillableWaterGlass::SetColor(Engine::Color color) {
  if (Engine::Material* material = m_Material.get()) material->set_color(color);
}
