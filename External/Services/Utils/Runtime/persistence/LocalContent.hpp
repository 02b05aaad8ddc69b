#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "External/Services/Utils/Runtime/persistence/IImageResource.hpp"

namespace Quillon::Services::Utils {

// A picture built into the app: its id, the path of its texture resource and its version. The
// constructor takes the version before the path.
class LocalContent final : public IImageResource {
 public:
  LocalContent() = default;  // for Option storage
  LocalContent(std::string id, uint32_t version, std::string resourcePath)
      : id(std::move(id)), resourcePath(std::move(resourcePath)), version(version) {}

  std::string id;
  std::string resourcePath;
  uint32_t version = 0;
};

}  // namespace Quillon::Services::Utils
