#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "External/Services/Utils/Runtime/persistence/IImageResource.hpp"

namespace Quillon::Services::Utils {

// A picture on the server: its id, where to download it and the version served there.
class RemoteContent final : public IImageResource {
 public:
  RemoteContent(std::string id, std::string url, uint32_t version)
      : id(std::move(id)), url(std::move(url)), version(version) {}

  std::string id;
  std::string url;
  uint32_t version;
};

}  // namespace Quillon::Services::Utils
