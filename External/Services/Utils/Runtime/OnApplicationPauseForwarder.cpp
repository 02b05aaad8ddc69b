/*
 * Pushes the engine's pause notices into the subject that subscribers observe.
 */
#include "External/Services/Utils/Runtime/OnApplicationPauseForwarder.hpp"

void OnApplicationPauseForwarder::OnApplicationPause(bool paused) { _onApplicationPauseChanged->Push(paused); }
