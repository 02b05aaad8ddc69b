#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/maths/Color32.hpp"
#include "engine/render/RenderTextureFormat.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

// A picture owed to a render texture: what a camera saw at the end of a frame, drawn only when the
// pixels are first used (the drawing module makes them).
class OwedPicture {
 public:
  virtual ~OwedPicture() = default;
  // Draws the picture into the buffer (row by row from the bottom left).
  virtual void DrawInto(std::span<Color32> pixels) = 0;
};

// A texture cameras render into. Its RGBA8 buffer exists between Create (or the first use as an
// active or camera target) and Release; size and format changes apply on the next Create. A picture
// owed to it (Owe) is drawn before anything reads or writes the buffer, so readers see the pixels as
// if it had been drawn when it was owed. Main thread of its World only.
class RenderTexture final : public Texture {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "RenderTexture";

  // Throws ArgumentError for a negative size or one above kMaxSize.
  RenderTexture(int32_t width, int32_t height, int32_t depth = 24,
                RenderTextureFormat format = RenderTextureFormat::Default);
  // The same, owned by the World's assets (freed when the World goes away).
  static RenderTexture* New(int32_t width, int32_t height, int32_t depth = 24,
                            RenderTextureFormat format = RenderTextureFormat::Default);

  // The texture GL::Clear and Texture2D::ReadPixels work on; null for the screen. A destroyed one
  // reads as null. Setting one creates its buffer.
  static RenderTexture* active();
  static void set_active(RenderTexture* texture);

  // Throws ArgumentError for a negative size or one above kMaxSize.
  void set_width(int32_t width) { SetSize(width, height()); }
  void set_height(int32_t height) { SetSize(width(), height); }
  // Depth buffer bits: 0, 16, 24 or 32.
  int32_t depth() const { return depth_; }
  void set_depth(int32_t bits) { depth_ = bits; }
  RenderTextureFormat format() const { return format_; }
  void set_format(RenderTextureFormat format) { format_ = format; }
  // Samples per pixel: 1, 2, 4 or 8.
  int32_t antiAliasing() const { return antiAliasing_; }
  void set_antiAliasing(int32_t samples) { antiAliasing_ = samples; }
  bool useMipMap() const { return useMipMap_; }
  void set_useMipMap(bool value) { useMipMap_ = value; }
  bool autoGenerateMips() const { return autoGenerateMips_; }
  void set_autoGenerateMips(bool value) { autoGenerateMips_ = value; }

  // Makes the buffer (clear pixels) at the current size; true when it exists afterwards.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // Fills the whole buffer, creating it first when needed.
  void Fill(Color32 color);
  // Fills the pixels of the rect that lie inside the buffer, creating it first when needed.
  void FillRect(int32_t x, int32_t y, int32_t width, int32_t height, Color32 color);
  // A pixel of the buffer, (0, 0) bottom left; clear when it is outside or the buffer does not exist.
  Color32 GetPixel32(int32_t x, int32_t y) const;
  const std::vector<Color32>& pixels() const {
    DrawOwedPicture();
    return pixels_;
  }
  // How many pixels the buffer holds (an owed picture is not drawn for it).
  size_t pixelCount() const { return pixels_.size(); }
  // The buffer to draw into, row by row from the bottom left (created first when needed).
  std::span<Color32> pixelBuffer();

  // Owes the buffer a picture, replacing one still owed (which is then never drawn): the caller owes
  // only a picture that covers every pixel without reading the ones before. The buffer must exist.
  void Owe(std::unique_ptr<OwedPicture> picture);
  // The picture object last owed, drawn or not, for its storage to be reused; null when none. What
  // it owed is dropped.
  std::unique_ptr<OwedPicture> TakeOwedPicture();
  bool owesPicture() const { return owes_; }
  // Draws the owed picture now, if there is one.
  void DrawOwedPicture() const;
  // Draws every picture owed on this thread (before a texture a picture may sample changes or goes).
  static void DrawEveryOwedPicture();

  ~RenderTexture() override;

  const Support::Type& GetType() const override;

 private:
  void Forget() const;

  int32_t depth_;
  RenderTextureFormat format_;
  int32_t antiAliasing_ = 1;
  bool useMipMap_ = false;
  bool autoGenerateMips_ = true;
  bool created_ = false;
  int32_t createdWidth_ = 0;
  mutable std::vector<Color32> pixels_;
  mutable bool owes_ = false;
  std::unique_ptr<OwedPicture> owed_;
};

}  // namespace Engine
