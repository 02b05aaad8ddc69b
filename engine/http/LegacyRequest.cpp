/*
 * Wraps a Request that is sent during construction, or by GetPicture, which also starts a
 * coroutine that decodes the body. That coroutine and the LegacyRequest share a Picture, whose
 * flag holds back isDone until decoding is over.
 */
#include "engine/http/LegacyRequest.hpp"

#include "engine/console/Console.hpp"
#include "engine/images/DecodeOnPool.hpp"
#include "engine/render/Texture2D.hpp"

namespace Engine::Http {

struct LegacyRequest::Picture {
  bool decoded = false;
  Images::DecodedPicture result;
};

LegacyRequest::LegacyRequest(std::string url) : request_(Request::Get(std::move(url))) { request_.Send(); }

LegacyRequest::LegacyRequest(std::string url, const FormFields& fields)
    : request_(Request::PostForm(std::move(url), fields)) {
  request_.Send();
}

// The picture is set before the coroutine starts, as its presence is what makes isDone wait for
// the decoding.
std::shared_ptr<LegacyRequest> LegacyRequest::GetPicture(std::string url) {
  std::shared_ptr<LegacyRequest> legacy(new LegacyRequest(Request::Get(std::move(url))));
  legacy->picture_ = std::make_shared<Picture>();
  DecodeWhenArrived(legacy->request_.Send(), legacy->request_, legacy->picture_).Forget();
  return legacy;
}

LegacyRequest::LegacyRequest(Request request) : request_(std::move(request)) {}

// The parameters are taken by value so that the coroutine owns them and can finish after the
// LegacyRequest is gone.
Task<void> LegacyRequest::DecodeWhenArrived(std::shared_ptr<HttpOperation> sending, Request request,
                                            std::shared_ptr<Picture> picture) {
  co_await *sending;
  if (request.result() == HttpResult::Success) {
    auto decoding = Images::DecodeOnPool(request.bytes());
    picture->result = co_await decoding;
  }
  // Set after a failed exchange too, or a routine yielding the request would wait for ever.
  picture->decoded = true;
}

bool LegacyRequest::isDone() const { return request_.isDone() && (!picture_ || picture_->decoded); }

bool LegacyRequest::LoadImageIntoTexture(Texture2D& texture) const {
  if (!picture_ || !isDone() || request_.result() != HttpResult::Success) return false;
  if (!picture_->result.image) {
    Console::Warning("Texture '" + texture.name() + "' cannot load the picture: " + picture_->result.reason);
    return false;
  }
  return texture.LoadImage(*picture_->result.image);
}

}  // namespace Engine::Http
