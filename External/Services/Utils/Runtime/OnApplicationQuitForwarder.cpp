/*
 * Passes the engine's quit notice on to the handlers of the event.
 */
#include "External/Services/Utils/Runtime/OnApplicationQuitForwarder.hpp"

void OnApplicationQuitForwarder::OnApplicationQuit() { onApplicationQuit.Invoke(); }
