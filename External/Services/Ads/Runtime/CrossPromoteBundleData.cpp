/*
 * Hands the card's three sprite handles and two strings to a field visitor, each under its own
 * member name.
 */
#include "External/Services/Ads/Runtime/CrossPromoteBundleData.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Ads {

void CrossPromoteBundleData::VisitFields(Engine::FieldVisitor& v) {
  v("m_AdImage", m_AdImage);
  v("m_Background", m_Background);
  v("m_Icon", m_Icon);
  v("m_Link", m_Link);
  v("m_AppName", m_AppName);
}

}  // namespace Quillon::Services::Ads
