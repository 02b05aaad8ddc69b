/*
 * Keeps the set of owners claiming each key and derives visibility from whether that set is empty.
 * A status change ends in a refresh of the elements, and those that filter by key then ask
 * GetVisualState again.
 */
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"

#include <vector>

#include "External/Services/Guielements/Runtime/GuiElementBase.hpp"
#include "engine/core/GameObject.hpp"

void GuiElementsManager::SetElementStatus(const std::string& key, const std::string& owner, bool permit) {
  Support::HashSet<std::string>* owners = m_Permissions.Lookup(key);
  if (permit) {
    if (owners == nullptr) {
      m_Permissions.Add(key, {});
      owners = m_Permissions.Lookup(key);
    }
    // After claims by A and B, a release by A leaves one owner, so the key stays hidden until B
    // releases it too.
    owners->Add(owner);
  } else if (owners != nullptr) {
    owners->Remove(owner);
  }
  Refresh();
}

bool GuiElementsManager::GetVisualState(const std::string& key) const {
  const Support::HashSet<std::string>* owners = m_Permissions.Lookup(key);
  return owners == nullptr || owners->Count() == 0;
}

void GuiElementsManager::Refresh() {
  std::vector<Engine::Handle<GuiElementBase>> elements;
  for (GuiElementBase* element : Engine::Object::FindObjectsOfType<GuiElementBase>())
    if (element->isActiveAndEnabled()) elements.emplace_back(element);
  // The checks are repeated because an earlier element's Refresh can disable or destroy a later
  // one.
  for (const Engine::Handle<GuiElementBase>& element : elements)
    if (element && !element->isPendingDestroy() && element->isActiveAndEnabled()) element->Refresh();
}
