/*
 * Passes the floor's gift positions to the field visitor by name.
 */
#include "game/Floor.hpp"

#include "engine/data/FieldVisitor.hpp"

void Floor::VisitFields(Engine::FieldVisitor& v) { v("_xmasGiftsPositions", _xmasGiftsPositions); }
