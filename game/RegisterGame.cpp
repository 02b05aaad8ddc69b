#include "game/RegisterGame.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/CharRepositioning.hpp"
#include "game/Floor.hpp"
#include "game/InputProcess.hpp"
#include "game/InteractableObject.hpp"
#include "game/Intro.hpp"
#include "game/LevelLoader.hpp"
#include "game/MainComponent.hpp"
#include "game/MusicEnable.hpp"
#include "game/ObjectBottom.hpp"
#include "game/OrderedObject.hpp"
#include "game/Particles.hpp"
#include "game/SoundManager.hpp"
#include "game/XmasGiftOpen.hpp"
#include "game/XmasGiftsEvent.hpp"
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
  registry.Register<LevelLoader>("LevelLoader");
  registry.Register<Intro>("Intro");
  registry.Register<XmasGiftsEvent>("XmasGiftsEvent");
  registry.Register<XmasGiftOpen>("XmasGiftOpen");
}
