#pragma once
#include <cstdint>
#include <memory>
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
  // A GET of a picture: a body that arrived is decoded on the worker pool, and the request is done
  // only after that, so LoadImageIntoTexture decodes nothing on the main thread. A body that is no
  // picture still succeeds as a download.
  static std::shared_ptr<LegacyRequest> GetPicture(std::string url);

  bool isDone() const;
  // Why the exchange failed (for an HTTP status of 400 or more its status line); empty on success
  // and while in progress.
  const std::string& error() const { return request_.error(); }
  const std::vector<uint8_t>& bytes() const { return request_.bytes(); }
  std::string text() const { return request_.text(); }
  int64_t responseCode() const { return request_.responseCode(); }
  // Puts the picture of a GetPicture request into the texture, which takes its size; false (the
  // texture unchanged) when not done, failed, made otherwise, or the body is no picture (a console
  // warning with the reason).
  bool LoadImageIntoTexture(Texture2D& texture) const;
  // Aborts a running exchange and releases the body.
  void Dispose() { request_.Dispose(); }

  bool keepWaiting() const override { return !isDone(); }

 private:
  struct Picture;
  explicit LegacyRequest(Request request);
  static Task<void> DecodeWhenArrived(std::shared_ptr<HttpOperation> sending, Request request,
                                      std::shared_ptr<Picture> picture);

  Request request_;
  std::shared_ptr<Picture> picture_;  // GetPicture only
};

}  // namespace Engine::Http
