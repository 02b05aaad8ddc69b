/*
 * Schedules its object's destruction once, in Start, and lifts it in each Update.
 */
#include "engine/runner/Spark.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void Spark::VisitFields(FieldVisitor& v) {
  v("lifetime", lifetime);
  v("riseSpeed", riseSpeed);
}

void Spark::Start() { Destroy(gameObject(), lifetime); }

// At speed 1, a frame of 0.02 seconds rises 0.02 units.
void Spark::Update() { transform()->Translate(0, riseSpeed * Time::deltaTime(), 0); }

}  // namespace Engine
