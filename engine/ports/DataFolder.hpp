#pragma once
#include <optional>
#include <string>
#include <string_view>

// The files the local ports keep in the persistent data folder. Names are the ports' own fixed names,
// never outside input; without a data folder nothing is written or read.
namespace Engine::Ports::DataFolder {

// Appends one line (a newline is added). A write that does not reach the file (a full disk, a
// file-size limit) is a console error with the system's reason; the port goes on.
void AppendLine(std::string_view fileName, std::string_view line);
// The file's bytes; none when it does not exist or cannot be read.
std::optional<std::string> Read(std::string_view fileName);

}  // namespace Engine::Ports::DataFolder
