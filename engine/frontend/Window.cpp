/*
 * Shows finished pictures in an SDL window and translates SDL's events into engine input. Poll
 * drains SDL's queue through Handle, which appends to pending_; EventsForFrame then hands that
 * list over and adds the script's events. Poll therefore has to run before EventsForFrame for
 * input to reach the same frame. Present keeps one streaming texture between frames, and ReadBack
 * copies the renderer's pixels out again.
 */
#include "engine/frontend/Window.hpp"

#include <SDL.h>

namespace Engine {

namespace {

InputEvent Event(InputEvent::Kind kind, int32_t finger, Vector2 position, bool down = false) {
  InputEvent event;
  event.kind = kind;
  event.finger = finger;
  event.position = position;
  event.down = down;
  return event;
}

}  // namespace

std::shared_ptr<Window> Window::Open(int32_t width, int32_t height, std::string& error,
                                     std::shared_ptr<IInputSource> script) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL cannot start its video: ") + SDL_GetError();
    return nullptr;
  }
  // From here on the destructor undoes a partial opening, including the SDL_InitSubSystem above.
  // The early return before this line needs no undoing because the subsystem did not start.
  std::shared_ptr<Window> window(new Window());
  window->script_ = std::move(script);
  window->window_ = SDL_CreateWindow("Play House", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                     SDL_WINDOW_RESIZABLE);
  if (window->window_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
  // A failed window leaves renderer_ null too, so one check covers both failures. The error text
  // is copied before the destructor makes further SDL calls.
  if (!window->renderer_) {
    error = std::string("SDL cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->width_ = width;
  window->height_ = height;
  return window;
}

Window::~Window() {
  // The texture goes before its renderer: SDL_DestroyRenderer frees the renderer's textures, which
  // would leave texture_ dangling.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(&event);
}

void Window::Handle(const void* raw) {
  const auto& event = *static_cast<const SDL_Event*>(raw);
  // Window pixels from the top left; the screen's from the bottom left.
  auto screenPoint = [this](int32_t x, int32_t y) {
    // With a height of 600, y = 0 becomes 599 and y = 599 becomes 0.
    return Vector2(static_cast<float>(x), static_cast<float>(height_ - 1 - y));
  };
  InputEvent input;
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // screenPoint flips with height_, so events handled after this one use the new size.
        width_ = event.window.data1;
        height_ = event.window.data2;
      }
      return;
    case SDL_MOUSEMOTION:
      input.kind = InputEvent::Kind::MouseMove;
      input.position = screenPoint(event.motion.x, event.motion.y);
      pending_.push_back(input);
      if (fingerDown_) pending_.push_back(Event(InputEvent::Kind::Move, 0, input.position));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      Vector2 position = screenPoint(event.button.x, event.button.y);
      // Comparing with fingerDown_ keeps Begin and End strictly alternating; a repeated press
      // still yields its MouseButton event below.
      if (event.button.button == SDL_BUTTON_LEFT && down != fingerDown_) {
        fingerDown_ = down;
        pending_.push_back(Event(down ? InputEvent::Kind::Begin : InputEvent::Kind::End, 0, position));
      }
      int32_t button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      pending_.push_back(Event(InputEvent::Kind::MouseButton, button, position, down));
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Dropping repeats makes a held Escape one press and one release.
      if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) return;
      input.kind = InputEvent::Kind::Key;
      input.key = KeyCode::Escape;
      input.down = event.type == SDL_KEYDOWN;
      pending_.push_back(input);
      return;
    default: return;
  }
}

std::vector<InputEvent> Window::EventsForFrame(int32_t frame) {
  std::vector<InputEvent> events = std::move(pending_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  pending_.clear();
  if (script_)
    for (const InputEvent& event : script_->EventsForFrame(frame)) events.push_back(event);
  return events;
}

void Window::Present(const Images::ImageData& picture) {
  if (picture.width <= 0 || picture.height <= 0) return;
  // The texture is rebuilt when the picture's size changes and otherwise reused.
  if (!texture_ || textureWidth_ != picture.width || textureHeight_ != picture.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A, the order of
    // picture.rgba.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                 picture.height);
    textureWidth_ = picture.width;
    textureHeight_ = picture.height;
  }
  // The pitch is in bytes: rows are packed with four bytes a pixel and no padding.
  SDL_UpdateTexture(texture_, nullptr, picture.rgba.data(), picture.width * 4);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

Images::ImageData Window::ReadBack() const {
  // The buffer follows the renderer's own output size, since that is the area SDL_RenderReadPixels
  // copies.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Images::ImageData image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), w * 4) != 0) return {};
  return image;
}

}  // namespace Engine
