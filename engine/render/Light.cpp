/*
 * Presents a light's settings to a field visitor, each under a fixed string name.
 */
#include "engine/render/Light.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void Light::VisitFields(FieldVisitor& v) {
  v.Field("m_Type", type_);
  v.Field("m_Color", color_);
  v.Field("m_Intensity", intensity_);
  v.Field("m_Range", range_);
  v.Field("m_SpotAngle", spotAngle_);
}

}  // namespace Engine
