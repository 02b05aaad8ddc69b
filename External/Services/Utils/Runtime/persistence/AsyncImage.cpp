/*
 * Loads pictures into an image component through coroutines that share a State with the Init. Each
 * load takes a fresh token from NextToken, which cancels its predecessor, then awaits
 * CachedTexture and checks Current before touching the component. State::UpdateImage then swaps
 * the loading indicator for the picture, creates and assigns the sprite, publishes it through
 * currentSprite and requests a new layout.
 */
#include "External/Services/Utils/Runtime/persistence/AsyncImage.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/CachedTexture.hpp"
#include "engine/async/AsyncReactiveProperty.hpp"
#include "engine/async/CancellationSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Quillon::Services::Utils {

using SpriteOption = AsyncImage::Init::SpriteOption;

// Shared with the running loads, so that they may outlive the Init.
struct AsyncImage::Init::State {
  // A handle rather than a plain pointer, because the component can be destroyed while a load is
  // pending; the handle then tests false.
  Engine::Handle<AsyncImage> backing;
  Engine::CancellationSource tokenSource;
  Engine::AsyncReactiveProperty<SpriteOption> currentSprite{SpriteOption::None};

  // Cancels the previous load; the new token is also cancelled by the backing's destruction.
  Engine::CancellationToken NextToken() {
    tokenSource.Cancel();
    tokenSource = backing ? Engine::CancellationSource::CreateLinkedTokenSource({backing->destroyCancellationToken()})
                          : Engine::CancellationSource();
    // Without a component there is no destruction token to link to, so the new source is cancelled
    // at once and a load under it shows nothing.
    if (!backing) tokenSource.Cancel();
    return tokenSource.Token();
  }
  // Whether a load with this token may still change the picture.
  bool Current(const Engine::CancellationToken& token) const {
    // The token tells whether a newer load has replaced this one, the handle whether there is
    // still a component to draw on.
    return !token.IsCancellationRequested() && static_cast<bool>(backing);
  }
  static void SetShown(const Engine::Handle<Engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
  }
  void UpdateImage(Engine::Texture2D* texture) {
    // A null texture leaves the picture, the indicator and currentSprite as they were.
    if (!backing || !texture) return;
    SetShown(backing->_loadingImage, false);
    SetShown(backing->_image, true);
    // The sprite covers the whole texture with its pivot in the centre: a 256 by 128 texture gives
    // the rectangle (0, 0, 256, 128).
    Engine::Sprite* sprite = Engine::Sprite::Create(
        texture, Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Engine::Vector2(0.5f, 0.5f));
    if (backing->_image) backing->_image->set_sprite(sprite);
    // Published after the image has received the sprite, so an observer finds the component
    // already updated.
    currentSprite.set_value(SpriteOption::Some(sprite));
    Engine::LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<Engine::RectTransform*>(backing->transform()));
  }
};

namespace {

using State = AsyncImage::Init::State;

// The state is taken by value, so the coroutine keeps it alive until the load ends, even if the
// Init is destroyed first.
Engine::Task<void> ShowLocal(std::shared_ptr<State> state, CachedTexture* cache, LocalContent imageData,
                             Engine::CancellationToken token) {
  // Awaited operations are made first: g++ 12 destroys temporaries of a co_await expression twice.
  auto pending = cache->TryLoadCurrentLocal(std::move(imageData), token);
  auto texture = co_await pending;
  if (texture.isSome() && state->Current(token)) state->UpdateImage(texture.unsafeGet());
}

Engine::Task<void> ShowRemote(std::shared_ptr<State> state, CachedTexture* cache, RemoteContent remoteContent,
                              Functional::Option<LocalContent> maybeLocalDefault, Engine::CancellationToken token) {
  auto pending = cache->LoadAndCache(std::move(remoteContent), std::move(maybeLocalDefault), token);
  auto texture = co_await pending;
  // A superseded load must leave the indicator alone, since it may by now belong to the newer
  // load.
  if (texture.isNone() || !state->Current(token)) co_return;
  state->UpdateImage(texture.unsafeGet());
  State::SetShown(state->backing->_loadingImage, false);
}

}  // namespace

void AsyncImage::VisitFields(Engine::FieldVisitor& v) {
  v.Field("_image", _image);
  v.Field("_loadingImage", _loadingImage);
}

AsyncImage::Init::Init(AsyncImage* backing) : state_(std::make_shared<State>()) {
  state_->backing = backing;
  state_->NextToken();
  if (backing) State::SetShown(backing->_image, false);
}

Engine::ReadOnlyAsyncReactiveProperty<SpriteOption> AsyncImage::Init::currentSprite() const {
  return state_->currentSprite.ReadOnly();
}

void AsyncImage::Init::LoadLocalImage(LocalContent imageData) {
  CachedTexture* cache = CachedTexture::GetOrCreate(imageData.id);
  // Taken before the cache is tested, so a request with a refused id still cancels the earlier
  // load, whose picture could otherwise appear late.
  Engine::CancellationToken token = state_->NextToken();
  if (!cache) return;
  ShowLocal(state_, cache, std::move(imageData), token).Forget();
}

void AsyncImage::Init::LoadRemoteImage(RemoteContent remoteContent, Functional::Option<LocalContent> maybeLocalDefault) {
  // The cache is looked up by the remote id alone, so a default with another id would be a
  // different picture. The remote load itself goes on as if no default had been given.
  if (maybeLocalDefault.isSome() && maybeLocalDefault.unsafeGet().id != remoteContent.id) {
    Log::Error("Local default id does not match remote id! " + maybeLocalDefault.unsafeGet().id +
               " != " + remoteContent.id);
    maybeLocalDefault = Functional::Option<LocalContent>::None;
  }
  CachedTexture* cache = CachedTexture::GetOrCreate(remoteContent.id);
  Engine::CancellationToken token = state_->NextToken();
  if (!cache) return;
  // Has to come before ShowRemote: a load that finishes without suspending would hide the
  // indicator first, and this call would then leave it showing.
  StartAnimation();
  ShowRemote(state_, cache, std::move(remoteContent), std::move(maybeLocalDefault), token).Forget();
}

void AsyncImage::Init::UpdateImage(Engine::Texture2D* texture) { state_->UpdateImage(texture); }

void AsyncImage::Init::StartAnimation() {
  if (state_->backing) State::SetShown(state_->backing->_loadingImage, true);
}

void AsyncImage::Init::StopAnimation() {
  if (state_->backing) State::SetShown(state_->backing->_loadingImage, false);
}

}  // namespace Quillon::Services::Utils
