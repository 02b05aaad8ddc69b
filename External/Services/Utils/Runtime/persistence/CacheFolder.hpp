#pragma once
#include <string>

// The folder step shared by the cache writers.
namespace Quillon::Services::Utils::CacheFolder {

// Creates the folder of path (with missing parents). False after logging "Directory path is null for
// path <path>." when path has no folder part; throws InvalidOperationException when it cannot be made.
bool EnsureFolderOf(const std::string& path);

}  // namespace Quillon::Services::Utils::CacheFolder
