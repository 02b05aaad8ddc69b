/*
 * Ties the stored name of the UI sound action to its type in the current IAction registry.
 */
#include "External/Services/Utils/Runtime/RegisterActionKinds.hpp"

#include "External/Services/Utils/Runtime/IAction.PlayUiSound.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TypeRegistry.hpp"

void RegisterActionKinds() { Engine::TypeRegistry<IAction>::current().Register<IAction::PlayUiSound>("IAction.PlayUiSound"); }
