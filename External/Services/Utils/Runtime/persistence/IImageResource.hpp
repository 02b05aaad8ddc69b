#pragma once

namespace Quillon::Services::Utils {

// Marks the descriptors of a picture: RemoteContent (on the server) and LocalContent (built in).
class IImageResource {
 public:
  virtual ~IImageResource() = default;
};

}  // namespace Quillon::Services::Utils
