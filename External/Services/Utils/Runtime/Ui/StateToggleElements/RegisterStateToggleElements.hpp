#pragma once

// Registers every state toggle element kind as a stored element ("StateToggleElement.LocalScale" …),
// so that toggles keep each element's kind in scene data; once per World, by its host.
void RegisterStateToggleElements();
