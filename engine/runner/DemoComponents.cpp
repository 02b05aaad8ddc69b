/*
 * Enters the demo behaviours in a component registry, each under its own text name; a run calls
 * this when its options bring no setup of their own.
 */
#include "engine/runner/DemoComponents.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/runner/Blinker.hpp"
#include "engine/runner/Director.hpp"
#include "engine/runner/Faller.hpp"
#include "engine/runner/LifecycleTracer.hpp"
#include "engine/runner/Puppeteer.hpp"
#include "engine/runner/Spark.hpp"
#include "engine/runner/Spinner.hpp"
#include "engine/runner/TriggerSlot.hpp"

namespace Engine {

void RegisterDemoComponents(ComponentRegistry& registry) {
  // The names are written by hand, so renaming a class does not change them. A new demo component
  // needs its include above and a line here.
  registry.Register<Spinner>("Spinner");
  registry.Register<Blinker>("Blinker");
  registry.Register<LifecycleTracer>("LifecycleTracer");
  registry.Register<Spark>("Spark");
  registry.Register<Director>("Director");
  registry.Register<Puppeteer>("Puppeteer");
  registry.Register<Faller>("Faller");
  registry.Register<TriggerSlot>("TriggerSlot");
}

}  // namespace Engine
