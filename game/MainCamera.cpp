/*
 * Looks the camera up through the singleton on each call, caching nothing.
 */
#include "game/MainCamera.hpp"

#include "engine/cameras/Camera.hpp"

Engine::Camera* MainCamera::GetCamera() {
  MainCamera* instance = Instance().get();
  return instance ? instance->GetComponent<Engine::Camera>() : nullptr;
}
