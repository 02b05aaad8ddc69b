/*
 * Conversions, distance and hashing for the 2D world position, placed here because they need the
 * complete 3D and local position types, which the header only forward-declares.
 */
#include "External/Services/Utils/Runtime/WorldPosition2D.hpp"

#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"
#include "External/Services/Utils/Runtime/PositionHash.hpp"
#include "External/Services/Utils/Runtime/WorldPosition3D.hpp"

WorldPosition2D::WorldPosition2D(const WorldPosition3D& position) : _value(position.x(), position.y()) {}

WorldPosition3D WorldPosition2D::To3D(float z) const { return {_value.x, _value.y, z}; }

float WorldPosition2D::Distance(const WorldPosition2D& other) const { return Engine::Vector2::Distance(_value, other._value); }

LocalPosition2D WorldPosition2D::ToLocal_unsafe() const { return LocalPosition2D(_value); }

int32_t WorldPosition2D::GetHashCode() const { return PositionHash::Of(_value); }

// (1.5, -2) becomes (1.5, -2, 0), and converting that back to 2D restores the same value.
WorldPosition2D::operator WorldPosition3D() const { return To3D(0); }
