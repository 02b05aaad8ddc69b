/*
 * Holds a texture's pixels on the CPU and puts off drawing a camera's picture until the pixels are
 * needed. Owe stores the picture and lists the texture in a per-thread list; the methods that
 * touch pixels call DrawOwedPicture first, which takes the texture off the list and draws. The
 * flag owes_ and membership of that list must change together, which Owe and Forget see to.
 */
#include "engine/render/RenderTexture.hpp"

#include <algorithm>
#include <memory>

#include "engine/context/PerEngine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/scenes/AssetStore.hpp"

namespace Engine {

namespace {

Handle<RenderTexture>& ActiveTexture() {
  static PerEngine<Handle<RenderTexture>> active;
  return *active;
}

// The textures of this thread that owe a picture.
thread_local std::vector<const RenderTexture*> owing;

}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {}

// The list holds plain pointers, so a texture that goes away while it owes a picture has to take
// itself off.
RenderTexture::~RenderTexture() { Forget(); }

RenderTexture* RenderTexture::New(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format) {
  auto texture = std::make_shared<RenderTexture>(width, height, depth, format);
  AssetStore::current().Adopt(texture);
  return texture.get();
}

RenderTexture* RenderTexture::active() { return ActiveTexture().get(); }

void RenderTexture::set_active(RenderTexture* texture) {
  if (texture && !texture->IsCreated()) texture->Create();
  ActiveTexture() = texture;
}

bool RenderTexture::Create() {
  DrawOwedPicture();
  // Comparing the width as well as the pixel count catches a change from 4 x 2 to 2 x 4, where
  // both need 8 pixels. When nothing changed, the existing pixels are kept.
  if (!created_ || createdWidth_ != width() || pixels_.size() != static_cast<size_t>(width()) * static_cast<size_t>(height()))
    pixels_.assign(static_cast<size_t>(width()) * static_cast<size_t>(height()), Color32());
  createdWidth_ = width();
  created_ = true;
  return true;
}

void RenderTexture::Release() {
  Forget();
  pixels_.clear();
  pixels_.shrink_to_fit();
  created_ = false;
}

void RenderTexture::Fill(Color32 color) {
  DrawOwedPicture();
  if (!created_) Create();
  std::fill(pixels_.begin(), pixels_.end(), color);
}

void RenderTexture::FillRect(int32_t x, int32_t y, int32_t width, int32_t height, Color32 color) {
  DrawOwedPicture();
  if (!created_) Create();
  // Rows come from the buffer, not from height(), which may have been changed since Create: 12
  // pixels at a created width of 4 are 3 rows. The max avoids dividing by zero for an empty
  // texture.
  int32_t rows = static_cast<int32_t>(pixels_.size()) / std::max(createdWidth_, 1);
  for (int32_t row = std::max(y, 0); row < std::min(y + height, rows); ++row)
    for (int32_t column = std::max(x, 0); column < std::min(x + width, createdWidth_); ++column)
      pixels_[static_cast<size_t>(row) * static_cast<size_t>(createdWidth_) + static_cast<size_t>(column)] = color;
}

std::span<Color32> RenderTexture::pixelBuffer() {
  DrawOwedPicture();
  if (!created_) Create();
  return pixels_;
}

Color32 RenderTexture::GetPixel32(int32_t x, int32_t y) const {
  DrawOwedPicture();
  if (!created_ || x < 0 || y < 0 || x >= createdWidth_ || createdWidth_ == 0) return {};
  size_t index = static_cast<size_t>(y) * static_cast<size_t>(createdWidth_) + static_cast<size_t>(x);
  // This is the upper bound for y: with 12 pixels at width 4, (0, 3) gives index 12 and reads as
  // clear.
  return index < pixels_.size() ? pixels_[index] : Color32();
}

void RenderTexture::Owe(std::unique_ptr<OwedPicture> picture) {
  owed_ = std::move(picture);
  // Replacing a picture that is still owed stops here, so the texture is not listed twice.
  if (owes_ == (owed_ != nullptr)) return;
  if (owed_) {
    owes_ = true;
    owing.push_back(this);
  } else {
    Forget();
  }
}

std::unique_ptr<OwedPicture> RenderTexture::TakeOwedPicture() {
  // Forget drops only the debt; the picture object stays in owed_ even after drawing, ready to be
  // handed back.
  Forget();
  return std::move(owed_);
}

void RenderTexture::DrawOwedPicture() const {
  if (!owes_) return;
  // The debt is cleared before drawing, so a picture that reads this same texture does not start
  // drawing again.
  Forget();
  owed_->DrawInto(pixels_);
}

// Each pass shortens the list, because DrawOwedPicture removes its texture. Taking back() afresh
// also copes with a picture whose drawing settles other debts.
void RenderTexture::DrawEveryOwedPicture() {
  while (!owing.empty()) owing.back()->DrawOwedPicture();
}

void RenderTexture::Forget() const {
  if (!owes_) return;
  owes_ = false;
  std::erase(owing, this);
}

const Support::Type& RenderTexture::GetType() const { return Support::TypeOf<RenderTexture>(); }

}  // namespace Engine
