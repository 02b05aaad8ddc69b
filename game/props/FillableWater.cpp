/*
 * Shows a fill level by moving a child transform between two local positions. Start must find that
 * child first; without it the level still changes, but moving and tinting do nothing.
 */
#include "game/props/FillableWater.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/SpriteRenderer.hpp"

void FillableWater::Start() {
  FillWaterToGlass::Start();
  m_Water = transform()->Find(kWaterName);
  if (!m_Water) {
    Log::Error("FillableWater: " + name() + " has no " + std::string(kWaterName) + "; its level shows nowhere");
    return;
  }
  m_Empty = m_Water->localPosition();
}

void FillableWater::SetWaterLevel(float value) {
  FillWaterToGlass::SetWaterLevel(value);
  // The base call comes first because it updates m_Value, which is read here: at 0.25, heights of
  // -1 (empty) and 1 (full) give -0.5.
  if (Engine::Transform* water = m_Water.get()) water->set_localPosition(Engine::Vector3::Lerp(m_Empty, m_Full, m_Value));
}

void FillableWater::SetColor(Engine::Color color) {
  Engine::Transform* water = m_Water.get();
  if (auto* view = water ? water->GetComponent<Engine::SpriteRenderer>() : nullptr) view->set_color(color);
}

void FillableWater::VisitFields(Engine::FieldVisitor& v) {
  FillWaterToGlass::VisitFields(v);
  v("m_Water", m_Water);
  v("m_Empty", m_Empty);
  v("m_Full", m_Full);
}
