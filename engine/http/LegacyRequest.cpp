#include "engine/http/LegacyRequest.hpp"

#include "engine/render/Texture2D.hpp"

namespace Engine::Http {

LegacyRequest::LegacyRequest(std::string url) : request_(Request::Get(std::move(url))) { request_.Send(); }

LegacyRequest::LegacyRequest(std::string url, const FormFields& fields)
    : request_(Request::PostForm(std::move(url), fields)) {
  request_.Send();
}

bool LegacyRequest::LoadImageIntoTexture(Texture2D& texture) const {
  if (request_.result() != HttpResult::Success) return false;
  return texture.LoadImage(request_.bytes());
}

}  // namespace Engine::Http
