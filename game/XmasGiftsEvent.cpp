/*
 * Hands the event's camera positions and gift templates to the engine's field visitor, each under
 * its member's own name.
 */
#include "game/XmasGiftsEvent.hpp"

#include "engine/data/FieldVisitor.hpp"

void XmasGiftsEvent::VisitFields(Engine::FieldVisitor& v) {
  v("_giftCameraPositionsParent", _giftCameraPositionsParent);
  v("_giftCameraPositions", _giftCameraPositions);
  v("_gifts", _gifts);
}
