#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "support/Dictionary.hpp"
#include "support/HashSet.hpp"

// The registry of the HUD's named elements and the owners that hide them, on the root of the template
// "GuiElementsManager": a key is hidden while any owner claims it. Keys and owners are the callers'
// free texts. Reached through Instance(). Main thread only.
class GuiElementsManager : public InstanceComponent<GuiElementsManager> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiElementsManager";

  // With permit the owner claims (hides) the key, else it drops its claim, when it has one; an owner
  // claims a key at most once. Then Refresh, before returning.
  void SetElementStatus(const std::string& key, const std::string& owner, bool permit);
  // True (visible) when no owner claims the key.
  bool GetVisualState(const std::string& key) const;
  // Refreshes every enabled element of the objects active in the loaded scenes, in scene order, over
  // a list taken first; an element destroyed by an earlier one's refresh is skipped.
  void Refresh();

  // The owners that hide each key; a key's set stays once made, even when empty.
  Support::Dictionary<std::string, Support::HashSet<std::string>> m_Permissions;
};
