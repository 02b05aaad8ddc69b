#pragma once
#include <optional>
#include <string>
#include <vector>

namespace PlayHouse {

// The program's run with --tour: the shell tour, the script "Input/ShellTour.txt" of the content
// folder, on frames of 0.02 s with seed 7 and the internet unreachable, on a fresh data folder made
// under the temporary folder (kept afterwards, so a later run can start where the tour left off). The
// command line for it, the program's name first; None with the reason in `error` when there is no
// content folder or the data folder cannot be made.
std::optional<std::vector<std::string>> ShellTourCommandLine(const std::string& program, std::string& error);

}  // namespace PlayHouse
