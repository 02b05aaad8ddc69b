#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "External/Services/Sound/Runtime/Audio_Parameter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Tamo::Services::Sound {

class AudioController;

// The handle of one played sound. Its controller (a scene object under the destination transform)
// holds it strongly and it holds the controller by handle, so a sound nobody keeps plays to its
// end. The controller clears it when the sound ends. Main thread only.
class AudioElement : public std::enable_shared_from_this<AudioElement> {
 public:
  // Stores the name and the transform and appends the non-empty parameters in order.
  void SetInitialParameters(std::string audioName, Engine::Handle<Engine::Transform> destinationTransform,
                            std::span<const std::shared_ptr<Audio_Parameter>> parameters);
  // Copies the template under the destination as "Audio_" + the name, binds its controller to this
  // element and passes it every stored parameter. The template's root must carry an AudioController
  // (NullReferenceException otherwise; the copy is then destroyed).
  void CreateAudioController(Engine::GameObject* audioControllerTemplate);
  // Remembers the parameter and passes it to the live controller; nothing when empty or finished.
  void SetParameter(const std::shared_ptr<Audio_Parameter>& p);
  // Applies the first matching kind to the controller; nothing for an empty one or without controller.
  void PassParameter(const std::shared_ptr<Audio_Parameter>& p);
  // Fade-out and end; nothing once finished.
  void Stop();
  // Pause or resume; nothing once finished.
  void Pause(bool p);
  // True once the controller was created and is gone (ended, or destroyed with its parent).
  bool IsFinished() const;
  // The controller after it loaded its clip now; empty once finished.
  Engine::Handle<AudioController> PrecacheController();
  // Forgets the controller, the destination, the name and the parameters (called when the sound ends).
  void SelfDestroy();
  // The stored parameters of kind T in order; empty once finished.
  template <class T>
  std::vector<std::shared_ptr<T>> GetParameters() const {
    std::vector<std::shared_ptr<T>> found;
    if (!m_Parameters) return found;
    for (const auto& p : *m_Parameters)
      if (auto typed = std::dynamic_pointer_cast<T>(p)) found.push_back(std::move(typed));
    return found;
  }

  bool wasCreated() const { return m_WasCreated; }
  const std::string& audioName() const { return m_AudioName; }
  const Engine::Handle<Engine::Transform>& destinationTransform() const { return m_DestinationTransform; }
  const Engine::Handle<AudioController>& audio() const { return m_Audio; }

 private:
  bool m_WasCreated = false;
  Engine::Handle<AudioController> m_Audio;
  Engine::Handle<Engine::Transform> m_DestinationTransform;
  std::string m_AudioName;
  // Absent once the sound has ended.
  std::optional<std::vector<std::shared_ptr<Audio_Parameter>>> m_Parameters{std::in_place};
};

}  // namespace Tamo::Services::Sound
