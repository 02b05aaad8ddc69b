/*
 * Moves the bytes into the pool job, so the worker reads its own data whatever the caller does
 * meanwhile.
 */
#include "engine/images/DecodeOnPool.hpp"

#include "engine/async/RunOnPool.hpp"
#include "engine/images/Images.hpp"

namespace Engine::Images {

Task<DecodedPicture> DecodeOnPool(std::vector<uint8_t> bytes) {
  return Async::RunOnPool([bytes = std::move(bytes)] {
    DecodedPicture picture;
    picture.image = Decode(bytes, &picture.reason);
    return picture;
  });
}

}  // namespace Engine::Images
