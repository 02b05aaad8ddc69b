/*
 * Exposes the page base's close button and optional scroll view to field visitors.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"

#include "engine/data/FieldVisitor.hpp"

void SubscriptionPagePopup::VisitFields(Engine::FieldVisitor& v) {
  v("_closeButton", _closeButton);
  v("_scroll", _scroll);
}
