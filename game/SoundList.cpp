/*
 * Hands out a list's clips one call at a time and starts over past the end.
 */
#include "game/SoundList.hpp"

Engine::AudioClip* SoundList::GetSound() {
  if (m_Sounds.empty()) return nullptr;
  if (index >= 0 && static_cast<size_t>(index) < m_Sounds.size()) return m_Sounds[static_cast<size_t>(index++)].get();
  // This call already gives out entry 0, so the next one continues at 1; a single clip comes back
  // here each time.
  index = 1;
  return m_Sounds.front().get();
}
