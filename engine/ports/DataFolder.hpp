#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The files the local ports keep in the persistent data folder. Names are the ports' own fixed names,
// never outside input; without a data folder nothing is written or read.
namespace Engine::Ports::DataFolder {

// A port's file grows to this size at most; then it becomes "<name>.1" (replacing the one before) and
// a fresh file begins, so each port keeps at most twice this on disk however long the app runs.
inline constexpr uintmax_t kMaxFileBytes = 1 << 20;

// Appends one line (a newline is added), rotating the file first when the line would take it past
// kMaxFileBytes. A write that does not reach the file (a full disk, a file-size limit) is a console
// error with the system's reason; the port goes on.
void AppendLine(std::string_view fileName, std::string_view line);
// The file's bytes; none when it does not exist or cannot be read.
std::optional<std::string> Read(std::string_view fileName);

}  // namespace Engine::Ports::DataFolder
