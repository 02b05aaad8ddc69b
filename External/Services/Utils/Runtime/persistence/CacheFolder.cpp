/*
 * Makes sure the folder of a file path exists before a cache writer uses it; a path with no folder
 * part is a logged refusal, while a failed creation is an exception.
 */
#include "External/Services/Utils/Runtime/persistence/CacheFolder.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/files/Files.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::CacheFolder {

bool EnsureFolderOf(const std::string& path) {
  auto folder = Engine::Files::DirectoryName(path);
  if (!folder) {
    Log::Error("Directory path is null for path " + path + ".");
    return false;
  }
  if (!Engine::Files::CreateDirectory(*folder))
    throw Support::InvalidOperationException("Could not create the folder " + *folder + ".");
  return true;
}

}  // namespace Quillon::Services::Utils::CacheFolder
