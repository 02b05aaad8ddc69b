/*
 * Conversions between the 3D world position and its 2D and local counterparts, plus distance, hash
 * and diff, all working on the one stored vector.
 */
#include "External/Services/Utils/Runtime/WorldPosition3D.hpp"

#include "External/Services/Utils/Runtime/Functional/RecordDiff.hpp"
#include "External/Services/Utils/Runtime/LocalPosition3D.hpp"
#include "External/Services/Utils/Runtime/PositionHash.hpp"
#include "External/Services/Utils/Runtime/WorldPosition2D.hpp"

WorldPosition3D::WorldPosition3D(const WorldPosition2D& position, float z) : _value(position.x(), position.y(), z) {}

WorldPosition2D WorldPosition3D::To2D() const { return {_value.x, _value.y}; }

float WorldPosition3D::Distance(const WorldPosition3D& other) const { return Engine::Vector3::Distance(_value, other._value); }

LocalPosition3D WorldPosition3D::ToLocal_unsafe() const { return LocalPosition3D(_value); }

int32_t WorldPosition3D::GetHashCode() const { return PositionHash::Of(_value); }

Support::Seq<std::string> WorldPosition3D::GetDiff(const WorldPosition3D& other) const {
  return TamoAnalyzer::RecordGetDiff(*this, other);
}

// No parent rotation or scale is applied: (1, 2, 3) plus a local (10, 0, -1) gives (11, 2, 2).
// That is the true world position only when the local axes match the world's in direction and
// scale.
WorldPosition3D operator+(WorldPosition3D a, const LocalPosition3D& b) { return WorldPosition3D(a._value + b.toVector()); }

WorldPosition3D::operator WorldPosition2D() const { return To2D(); }
