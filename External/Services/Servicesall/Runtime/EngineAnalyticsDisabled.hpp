#pragma once

// Switches the engine's own performance reporting off before the first scene loads.
namespace EngineAnalyticsDisabled {

// Registered with the World's before-first-load hooks by RegisterServicesComponents.
void OnBeforeFirstSceneLoads();

}  // namespace EngineAnalyticsDisabled
