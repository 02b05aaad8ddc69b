#include "game/RegisterGame.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/App.hpp"
#include "game/AudioController.hpp"
#include "game/CameraControll.hpp"
#include "game/CharRepositioning.hpp"
#include "game/ChildCollider.hpp"
#include "game/CreateMaterialInstance.hpp"
#include "game/Floor.hpp"
#include "game/InputProcess.hpp"
#include "game/InteractableObject.hpp"
#include "game/MainComponent.hpp"
#include "game/MusicEnable.hpp"
#include "game/ObjectBottom.hpp"
#include "game/OrderedObject.hpp"
#include "game/Particles.hpp"
#include "game/SoundManager.hpp"
#include "game/Zorder.hpp"

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MainComponent>("MainComponent");
  registry.Register<App>("App");
  registry.Register<Floor>("Floor");
  registry.Register<Particles>("Particles");
  registry.Register<MusicEnable>("MusicEnable");
  registry.Register<CameraControll>("CameraControll");
  registry.Register<InputProcess>("InputProcess");
  registry.Register<Zorder>("Zorder");
  registry.Register<CharRepositioning>("CharRepositioning");
  registry.Register<SoundManager>("SoundManager");
  registry.Register<ObjectBottom>("ObjectBottom");
  registry.Register<OrderedObject>("OrderedObject");
  registry.Register<InteractableObject>("InteractableObject");
  registry.Register<ChildCollider>("ChildCollider");
  registry.Register<AudioController>("AudioController");
  registry.Register<CreateMaterialInstance>("CreateMaterialInstance");
}
