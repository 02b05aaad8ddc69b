/*
 * Makes SplashScreen available to the component registry under the name "SplashScreen".
 */
#include "External/Services/Splash/Runtime/RegisterSplash.hpp"

#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterSplashComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SplashScreen>("SplashScreen");
}
