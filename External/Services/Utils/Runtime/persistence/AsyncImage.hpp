#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/persistence/LocalContent.hpp"
#include "External/Services/Utils/Runtime/persistence/RemoteContent.hpp"
#include "engine/async/ReadOnlyAsyncReactiveProperty.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Quillon::Services::Utils {

// Shows a cached or built-in picture in _image, with _loadingImage shown while a server picture
// loads. Driven by an AsyncImage::Init.
class AsyncImage : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "AsyncImage";

  // Drives one AsyncImage. Each load cancels the previous one; a load whose token was cancelled (a
  // newer load, or the component's destruction) shows nothing, so the newest load's picture wins.
  // Refused picture ids (see CachedTexture::GetOrCreate) show nothing. Main thread only.
  class Init {
   public:
    using SpriteOption = Functional::Option<Engine::Sprite*>;

    // Hides the image until a picture arrives.
    explicit Init(AsyncImage* backing);

    // The sprite shown; None until the first picture.
    Engine::ReadOnlyAsyncReactiveProperty<SpriteOption> currentSprite() const;
    // Shows the cached file of the id, else the built-in picture, without a loading indicator.
    void LoadLocalImage(LocalContent imageData);
    // Shows the server picture (cached, built-in default of the same version, or downloaded) with the
    // loading indicator. A default of another id is logged and ignored.
    void LoadRemoteImage(RemoteContent remoteContent, Functional::Option<LocalContent> maybeLocalDefault);
    void UpdateImage(Engine::Texture2D* texture);
    void StartAnimation();
    void StopAnimation();

    struct State;

   private:
    std::shared_ptr<State> state_;
  };

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::Image> _loadingImage;
};

}  // namespace Quillon::Services::Utils
