/*
 * Turns its object by speed times frame time, at a speed that Pulse changes and traces.
 */
#include "engine/runner/Spinner.hpp"

#include <string>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/runner/Trace.hpp"

namespace Engine {

void Spinner::VisitFields(FieldVisitor& v) { v("degreesPerSecond", degreesPerSecond); }

void Spinner::Update() { transform()->Rotate(0, 0, degreesPerSecond * Time::deltaTime()); }

// Factors compound: from 90, two calls with 2 give 360. After 0, no later Pulse restarts the
// turning.
void Spinner::Pulse(int32_t factor) {
  degreesPerSecond *= static_cast<float>(factor);
  Trace::Event(name() + ".Pulse(" + std::to_string(factor) + ")");
}

}  // namespace Engine
