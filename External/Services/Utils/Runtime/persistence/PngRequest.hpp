#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/persistence/ServerRequest.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Texture2D.hpp"

namespace Quillon::Services::Utils {

// One picture by GET. On success it keeps both the raw bytes (GetData) and the decoded texture.
class PngRequest final : public ServerRequest {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "PngRequest";

  // name: the saved file's name without extension.
  PngRequest(std::string url, std::string name);

  // Starts the GET; its body is decoded on the worker pool before the download counts as done.
  bool Run() override;
  // Puts the decoded picture into a new World-owned texture (bilinear, clamped) and disposes the
  // exchange. A body that is no picture leaves the 1 x 1 texture (the engine logs a warning).
  void Completed() override;
  void Reset() override;

  const std::string& GetName() const { return m_Name; }
  // Null until Completed ran, and after Reset.
  Engine::Texture2D* GetTexture() const { return m_Texture.get(); }
  const Support::Type& GetType() const override;
  // "Png file <url> <name>"
  std::string ToString() const override;

 private:
  std::string m_Url;
  std::string m_Name;
  Engine::Handle<Engine::Texture2D> m_Texture;
};

}  // namespace Quillon::Services::Utils
