/*
 * Builds each confirmation from a template: load, copy, check, then hand over the actions and
 * show. An earlier dialog is left alone here; only the handle to it is replaced.
 */
#include "External/Services/Dialogs/Runtime/ResetDialog.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Dialogs/Runtime/CleanDialog.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"

void ResetDialog::ShowDialog(std::function<void()> accept, std::function<void()> cancel) {
  // Follows the fallback, so that the later error names the template that was really loaded.
  std::string_view name = "CleanDialog";
  Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(name);
  if (original == nullptr) {
    name = "CleanDialogDefault";
    original = Engine::Resources::Load<Engine::GameObject>(name);
  }
  if (original == nullptr) {
    Log::Error("ResetDialog: neither \"CleanDialog\" nor \"CleanDialogDefault\" is in the resources; nothing is shown");
    return;
  }
  Engine::GameObject* copy = Engine::Instantiate(original, transform()->parent());
  auto* dialog = copy->GetComponent<CleanDialog>();
  if (dialog == nullptr) {
    Log::Error("ResetDialog: the template \"" + std::string(name) +
               "\" lacks a CleanDialog on its root; nothing is shown");
    Engine::Object::Destroy(copy);
    return;
  }
  // Stored only after the check, so a failed request leaves the handle to the previous dialog as
  // it was.
  m_Object = copy;
  // The actions go in before the dialog is enabled, so it is never shown without them.
  dialog->SetActions(std::move(accept), std::move(cancel));
  dialog->Enable(true);
}
