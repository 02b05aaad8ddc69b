/*
 * Hands the row's six part handles to a field visitor, each under its own member name.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsButton.hpp"

#include "engine/data/FieldVisitor.hpp"

void MoreAppsButton::VisitFields(Engine::FieldVisitor& v) {
  v("m_AppName", m_AppName);
  v("m_Description", m_Description);
  v("m_Icon", m_Icon);
  v("m_FeaturedImage", m_FeaturedImage);
  v("m_Open", m_Open);
  v("m_WatchVideo", m_WatchVideo);
}
