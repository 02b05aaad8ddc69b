/*
 * A single hook without state that passes false to the engine's performance reporting switch.
 */
#include "External/Services/Servicesall/Runtime/EngineAnalyticsDisabled.hpp"

#include "engine/core/Application.hpp"

namespace EngineAnalyticsDisabled {

void OnBeforeFirstSceneLoads() { Engine::Application::set_performanceReportingEnabled(false); }

}  // namespace EngineAnalyticsDisabled
