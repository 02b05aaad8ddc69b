#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CustomWait.hpp"
#include "engine/http/Request.hpp"

namespace Engine {
class Texture2D;
}

namespace Engine::Http {

// The older request style over Request: the exchange starts at construction; yielded from a
// routine it waits until done. Hold it in a shared_ptr to yield it. Main thread only.
class LegacyRequest final : public CustomWait {
 public:
  // A GET.
  explicit LegacyRequest(std::string url);
  // A POST of the URL-encoded form fields.
  LegacyRequest(std::string url, const FormFields& fields);

  bool isDone() const { return request_.isDone(); }
  // Why the exchange failed (for an HTTP status of 400 or more its status line); empty on success
  // and while in progress.
  const std::string& error() const { return request_.error(); }
  const std::vector<uint8_t>& bytes() const { return request_.bytes(); }
  std::string text() const { return request_.text(); }
  int64_t responseCode() const { return request_.responseCode(); }
  // Decodes the downloaded PNG or JPEG into the texture, which takes the picture's size; false (the
  // texture unchanged) when not done, failed, or the body is no picture.
  bool LoadImageIntoTexture(Texture2D& texture) const;
  // Aborts a running exchange and releases the body.
  void Dispose() { request_.Dispose(); }

  bool keepWaiting() const override { return !request_.isDone(); }

 private:
  Request request_;
};

}  // namespace Engine::Http
