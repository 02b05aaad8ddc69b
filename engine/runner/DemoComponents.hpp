#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the component types of the demo content (content/): Spinner, Blinker, LifecycleTracer,
// Spark, Director, Puppeteer, Faller and TriggerSlot.
void RegisterDemoComponents(ComponentRegistry& registry);

}  // namespace Engine
