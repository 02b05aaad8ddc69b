/*
 * Run starts a picture download and Completed turns the finished exchange into a texture, so
 * Completed relies on Www having been set by an earlier Run. Reset drops the texture together with
 * the body and state kept by the base class.
 */
#include "External/Services/Utils/Runtime/persistence/PngRequest.hpp"

#include <memory>
#include <utility>

namespace Quillon::Services::Utils {

PngRequest::PngRequest(std::string url, std::string name) : m_Url(std::move(url)), m_Name(std::move(name)) {}

bool PngRequest::Run() {
  Www = Engine::Http::LegacyRequest::GetPicture(m_Url);
  return true;
}

void PngRequest::Completed() {
  // The 1 x 1 size is only a starting point that a decoded picture replaces.
  Engine::Texture2D* texture = Engine::Texture2D::New(1, 1, Engine::TextureFormat::RGB24, false);
  Www->LoadImageIntoTexture(*texture);
  Www->Dispose();
  texture->set_filterMode(Engine::FilterMode::Bilinear);
  texture->set_wrapMode(Engine::TextureWrapMode::Clamp);
  texture->Apply();
  // Assigned last, so a throw in the steps above leaves m_Texture as it was.
  m_Texture = texture;
}

void PngRequest::Reset() {
  ServerRequest::Reset();
  m_Texture = nullptr;
}

const Support::Type& PngRequest::GetType() const { return Support::TypeOf<PngRequest>(); }

std::string PngRequest::ToString() const { return "Png file " + m_Url + " " + m_Name; }

}  // namespace Quillon::Services::Utils
