/*
 * Builds configurations on demand and shares the play-mode one through a slot per engine context.
 */
#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"

#include "External/Services/Bindings/Runtime/ImplWithRemote.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Application.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

namespace {

std::shared_ptr<IRemoteConfig>& _instance() {
  static Engine::PerEngine<std::shared_ptr<IRemoteConfig>> slot;
  return *slot;
}

}  // namespace

std::shared_ptr<IRemoteConfig> instance() {
  // Returns before the slot is touched, so an object built outside play mode is never stored and a
  // stored one is not handed out there.
  if (!Engine::Application::isPlaying()) return std::make_shared<ImplWithRemote>();
  std::shared_ptr<IRemoteConfig>& stored = _instance();
  if (!stored) stored = std::make_shared<ImplWithRemote>();
  return stored;
}

}  // namespace Quillon::Services::Bindings::RemoteConfig
