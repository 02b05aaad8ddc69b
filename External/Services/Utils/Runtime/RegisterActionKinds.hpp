#pragma once

// Registers the stored kinds of IAction ("IAction.PlayUiSound") with Engine::TypeRegistry<IAction>, so
// action lists in scenes and templates can hold them; once per World, by its host (registering the
// buttons does it too). Repeating it changes nothing.
void RegisterActionKinds();
