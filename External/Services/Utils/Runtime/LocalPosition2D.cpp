/*
 * Holds the 2D position members that need the complete 3D type or the position hash, so the header
 * can do without either.
 */
#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"

#include "External/Services/Utils/Runtime/LocalPosition3D.hpp"
#include "External/Services/Utils/Runtime/PositionHash.hpp"

LocalPosition2D::LocalPosition2D(const LocalPosition3D& position) : _value(position.x(), position.y()) {}

// Widens to z 0 first, so the 3D normalisation does the work: (3, 4) gives (0.6, 0.8, 0).
LocalPosition3D LocalPosition2D::normalized() const { return LocalPosition3D(Engine::Vector3(_value).normalized()); }

LocalPosition3D LocalPosition2D::To3D(float z) const { return {_value.x, _value.y, z}; }

float LocalPosition2D::DistanceTo(const LocalPosition2D& other) const { return Engine::Vector2::Distance(_value, other._value); }

int32_t LocalPosition2D::GetHashCode() const { return PositionHash::Of(_value); }

LocalPosition2D::operator LocalPosition3D() const { return To3D(0); }
