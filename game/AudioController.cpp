/*
 * Fades a playing sound by the camera's distance: Start looks up the camera and the source once,
 * and Update then rewrites the source's volume while it plays, so a volume set elsewhere lasts
 * only until the next update.
 */
#include "game/AudioController.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Vector2.hpp"
#include "game/MainCamera.hpp"

void AudioController::Start() {
  if (Engine::Camera* camera = MainCamera::GetCamera()) m_Camera = camera->transform();
  m_Source = GetComponent<Engine::AudioSource>();
}

void AudioController::Update() {
  if (!m_Source || !m_Source->isPlaying() || !m_Camera) return;
  Engine::Vector3 camera = m_Camera->position();
  Engine::Vector3 self = transform()->position();
  m_Source->volume = VolumeAt(Engine::Vector2::Distance({camera.x, camera.y}, {self.x, self.y}));
}

// At d = 10 with m_MaxVolume 1 the result is 1 − (10 − 5) / 10 = 0.5; capping d at 15 keeps it
// from going negative.
float AudioController::VolumeAt(float d) const {
  if (d < kFullVolumeDistance) return m_MaxVolume;
  return m_MaxVolume *
         (1 - (std::min(d, kSilentDistance) - kFullVolumeDistance) / (kSilentDistance - kFullVolumeDistance));
}

void AudioController::VisitFields(Engine::FieldVisitor& v) {
  v("m_MaxVolume", m_MaxVolume);
  v("m_Camera", m_Camera);
  v("m_Source", m_Source);
}
