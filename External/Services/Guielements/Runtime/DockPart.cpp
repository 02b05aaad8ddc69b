/*
 * Switches a dock part's object on or off once two checks have passed. The test for a missing part
 * comes first because the next one dereferences the handle.
 */
#include "External/Services/Guielements/Runtime/DockPart.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

void SetDockPartActive(const Engine::Component& dock, const Engine::Handle<Engine::Transform>& part, bool active) {
  if (!part) return;
  if (dock.transform()->IsChildOf(*part)) {
    Log::Error(dock.ToString() + ": the part to disable holds the dock itself; it is not switched");
    return;
  }
  part->gameObject()->SetActive(active);
}
