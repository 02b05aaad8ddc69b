#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace Support {

// Replaces the file at path atomically: the bytes go to a temporary file of a unique name in the same
// folder, reach the disk (fsync), and are renamed over the target, whose folder entry is then synced.
// On any failure the temporary file is removed, the target is left untouched, and when error is given
// it gets the failed step and the system's reason. Safe on any thread; concurrent writers of one path
// must be serialised by their caller.
bool ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace Support
