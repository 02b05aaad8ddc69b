/*
 * Enters the music and sport props by name through two independent functions, which share nothing
 * but the registry the caller passes in. Each can be called without the other, so a caller that
 * wants both groups must make both calls.
 */
#include "game/props/RegisterMusicAndSportProps.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/props/BacketBall.hpp"
#include "game/props/BaseBallGlove.hpp"
#include "game/props/Circle.hpp"
#include "game/props/ClapperMount.hpp"
#include "game/props/DiscoBallClick.hpp"
#include "game/props/Drums2.hpp"
#include "game/props/InstrumentMount.hpp"
#include "game/props/InstrumentSnapper.hpp"
#include "game/props/JumpRopeHolder.hpp"
#include "game/props/LightsClick.hpp"
#include "game/props/Microphone2.hpp"
#include "game/props/PushOutInstrument.hpp"
#include "game/props/RopeJump.hpp"
#include "game/props/RotateOnGroundHockey.hpp"
#include "game/props/SelfAnimating.hpp"
#include "game/props/SkateRide.hpp"
#include "game/props/Synthesizer.hpp"
#include "game/props/SynthesizerCollider.hpp"
#include "game/props/Trampoline.hpp"
#include "game/props/Violin.hpp"

// The digit in "Drums2" and "Microphone2" is part of the type's name and of its key. Synthesizer
// and SynthesizerCollider are two entries, each with its own component type.
void RegisterMusicPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<InstrumentMount>("InstrumentMount");
  registry.Register<ClapperMount>("ClapperMount");
  registry.Register<Violin>("Violin");
  registry.Register<InstrumentSnapper>("InstrumentSnapper");
  registry.Register<PushOutInstrument>("PushOutInstrument");
  registry.Register<Drums2>("Drums2");
  registry.Register<Microphone2>("Microphone2");
  registry.Register<Synthesizer>("Synthesizer");
  registry.Register<SynthesizerCollider>("SynthesizerCollider");
  registry.Register<DiscoBallClick>("DiscoBallClick");
  registry.Register<LightsClick>("LightsClick");
}

// SelfAnimating is entered as a component in its own right although it is also the base of
// RopeJump. The derived type still needs its own line, since each Register call names exactly one
// type.
void RegisterSportPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<BacketBall>("BacketBall");
  registry.Register<BaseBallGlove>("BaseBallGlove");
  registry.Register<SelfAnimating>("SelfAnimating");
  registry.Register<Circle>("Circle");
  registry.Register<RopeJump>("RopeJump");
  registry.Register<JumpRopeHolder>("JumpRopeHolder");
  registry.Register<Trampoline>("Trampoline");
  registry.Register<SkateRide>("SkateRide");
  registry.Register<RotateOnGroundHockey>("RotateOnGroundHockey");
}
