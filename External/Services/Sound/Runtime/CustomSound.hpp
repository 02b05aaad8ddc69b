#pragma once
#include <string>
#include <string_view>

#include "External/Services/Sound/Runtime/CategoryManagerEntity.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Tamo::Services::Sound {

// A named sound of the service's table: its clip, or else the file name under "Audio" to load.
// Stored by value in editor data; m_FileId is kept and never read.
class CustomSound : public CategoryManagerEntity {
 public:
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "CustomSound";

  std::string m_SoundEnum;
  Engine::Handle<Engine::AudioClip> m_AudioClip;
  std::string m_FileName;
  std::string m_FileId;

  std::string GetName() const override { return m_SoundEnum; }
  std::string GetFileName() const override { return m_FileName; }
  Engine::Object* GetObject() const override { return m_AudioClip.get(); }

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("m_SoundEnum", m_SoundEnum);
    v.Field("m_AudioClip", m_AudioClip);
    v.Field("m_FileName", m_FileName);
    v.Field("m_FileId", m_FileId);
  }
};

}  // namespace Tamo::Services::Sound
