/*
 * Writes a trace event that joins the name, a dot and the hook, as in "Lamp.Awake".
 */
#include "engine/runner/LifecycleTracer.hpp"

#include <string>

#include "engine/runner/Trace.hpp"

namespace Engine {

void LifecycleTracer::Record(std::string_view hook) const { Trace::Event(name() + "." + std::string(hook)); }

}  // namespace Engine
