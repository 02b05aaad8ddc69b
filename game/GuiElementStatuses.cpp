/*
 * Passes each key and flag to the shared GuiElementsManager under one owner, in list order, so a
 * repeated key's later flag is sent last.
 */
#include "game/GuiElementStatuses.hpp"

#include <string>

#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"

namespace GuiElementStatuses {

void Set(std::string_view owner, std::initializer_list<Status> statuses) {
  GuiElementsManager* elements = GuiElementsManager::Instance().get();
  if (!elements) return;
  const std::string ownerName(owner);
  for (const auto& [key, hidden] : statuses) elements->SetElementStatus(std::string(key), ownerName, hidden);
}

}  // namespace GuiElementStatuses
