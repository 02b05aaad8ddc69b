/*
 * Pushes the engine's focus notices into the subject that subscribers observe.
 */
#include "External/Services/Utils/Runtime/OnApplicationFocusForwarder.hpp"

void OnApplicationFocusForwarder::OnApplicationFocus(bool focused) { _onApplicationFocusChanged->Push(focused); }
