#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/images/ImageData.hpp"
#include "engine/input/IInputSource.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// A desktop window on SDL2 for playing with a mouse: it shows the pictures it is given and turns the
// window's events into the World's input, so the World itself does not change for it. The left mouse
// button is finger 0 (down begins the touch, motion while down moves it, up ends it), the mouse also
// moves the pointer, Escape is the back key (KeyCode::Escape); other keys are ignored. Closing the
// window asks for a quit. One window per process; main thread only.
class Window final : public IInputSource {
 public:
  // Opens a resizable window of width × height pixels titled "Play House"; null, with the reason in
  // `error`, when SDL cannot (no display). `script`, when given, adds its events after the window's.
  static std::shared_ptr<Window> Open(int32_t width, int32_t height, std::string& error,
                                      std::shared_ptr<IInputSource> script = nullptr);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  // The scripted input whose events follow the window's in every frame; null for none.
  void SetScript(std::shared_ptr<IInputSource> script) { script_ = std::move(script); }
  // Takes the window's pending events; the next frame's EventsForFrame hands them over.
  void Poll();
  bool closeRequested() const { return closeRequested_; }
  // The window's size in pixels, which is the screen's.
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

  // The events polled since the last frame, then the script's for the frame.
  std::vector<InputEvent> EventsForFrame(int32_t frame) override;
  // Shows the picture (top row first) over the whole window, scaled when their sizes differ.
  void Present(const Images::ImageData& picture);
  // What the window shows now, as read back from its renderer (top row first).
  Images::ImageData ReadBack() const;

 private:
  Window() = default;
  void Handle(const void* event);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int32_t textureWidth_ = 0, textureHeight_ = 0;
  int32_t width_ = 0, height_ = 0;
  bool fingerDown_ = false;
  bool closeRequested_ = false;
  std::vector<InputEvent> pending_;
  std::shared_ptr<IInputSource> script_;
};

}  // namespace Engine
