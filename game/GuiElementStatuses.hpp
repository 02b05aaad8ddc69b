#pragma once
#include <initializer_list>
#include <string_view>
#include <utility>

// The HUD element statuses the game's states and screens set for one owner in GuiElementsManager.
namespace GuiElementStatuses {

// The owner of the game states' claims, and of the intro's while its reset dialog is open.
inline constexpr std::string_view kStateOwner = "State";
inline constexpr std::string_view kDialogOwner = "Dialog";

// A key and whether the owner hides it (true claims the key, false drops the owner's claim).
using Status = std::pair<std::string_view, bool>;

// Sets the statuses for the owner, in order. Without a registry nothing changes: every element then
// counts as shown. Main thread only.
void Set(std::string_view owner, std::initializer_list<Status> statuses);

}  // namespace GuiElementStatuses
