/*
 * Reduces the registry's answers for one or two keys to a single flag and hands it to the virtual
 * SetVisible, where subclasses act on it.
 */
#include "External/Services/Guielements/Runtime/GuiFilterElementBase.hpp"

#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "engine/data/FieldVisitor.hpp"

void GuiFilterElementBase::Refresh() {
  const Engine::Handle<GuiElementsManager>& manager = GuiElementsManager::Instance();
  // A free m_Key with a claimed m_GroupKey still gives hidden.
  const bool visible =
      !manager || (manager->GetVisualState(m_Key) && (m_GroupKey.empty() || manager->GetVisualState(m_GroupKey)));
  SetVisible(visible);
}

void GuiFilterElementBase::Start() { Refresh(); }

void GuiFilterElementBase::OnEnable() { Refresh(); }

void GuiFilterElementBase::VisitFields(Engine::FieldVisitor& v) {
  v("m_Key", m_Key);
  v("m_GroupKey", m_GroupKey);
}
