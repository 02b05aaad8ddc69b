/*
 * Holds the 3D position members that need the complete 2D type or the position hash, which the
 * header only declares.
 */
#include "External/Services/Utils/Runtime/LocalPosition3D.hpp"

#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"
#include "External/Services/Utils/Runtime/PositionHash.hpp"

LocalPosition3D::LocalPosition3D(const LocalPosition2D& position, float z) : _value(position.x(), position.y(), z) {}

LocalPosition2D LocalPosition3D::To2D() const { return {_value.x, _value.y}; }

float LocalPosition3D::DistanceTo(const LocalPosition3D& other) const { return Engine::Vector3::Distance(_value, other._value); }

int32_t LocalPosition3D::GetHashCode() const { return PositionHash::Of(_value); }

// Shares To2D, so the cast and the named call can't drift apart.
LocalPosition3D::operator LocalPosition2D() const { return To2D(); }
