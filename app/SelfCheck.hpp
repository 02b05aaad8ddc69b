#pragma once

namespace PlayHouse {

// Prints a few values of the utility layer in their text forms, so a run shows the library at work.
void PrintSelfCheck();

}  // namespace PlayHouse
