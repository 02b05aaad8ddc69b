/*
 * Collects the renderers anew on each enable, so one added later keeps its queue until the next
 * enable or a direct SetQueue call.
 */
#include "game/SetRenderQueue.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

void SetRenderQueue::OnEnable() { SetQueue(GetComponentsInChildren<Engine::Renderer>(), queue); }

void SetRenderQueue::SetQueue(const std::vector<Engine::Renderer*>& renderers, int32_t queue) {
  // Testing sharedMaterial makes no copy; material() then gives the renderer its own instance, so
  // others sharing the material are unaffected.
  for (Engine::Renderer* renderer : renderers)
    if (renderer && renderer->sharedMaterial()) renderer->material()->set_renderQueue(queue);
}

void SetRenderQueue::VisitFields(Engine::FieldVisitor& v) { v("queue", queue); }
