/*
 * Runs the content builders one after another on a single ContentSet and returns it filled. A
 * World is made first and everything is registered in it before the first builder runs; the
 * builders themselves are handed only the set.
 */
#include "tools/content/BuildContent.hpp"

#include "app/RegisterEverything.hpp"
#include "engine/core/World.hpp"
#include "engine/core/WorldConfig.hpp"
#include "tools/content/BootSceneBuilder.hpp"
#include "tools/content/CharacterContent.hpp"
#include "tools/content/ClothesContent.hpp"
#include "tools/content/DrinksContent.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/GameSceneBuilder.hpp"
#include "tools/content/GameTemplates.hpp"
#include "tools/content/GiftPropsContent.hpp"
#include "tools/content/GiftTemplates.hpp"
#include "tools/content/IntroSceneBuilder.hpp"
#include "tools/content/KitchenParts.hpp"
#include "tools/content/MusicAndSportContent.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/ShopContent.hpp"
#include "tools/content/PhotoCornerContent.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/SalonContent.hpp"

ContentSet BuildContent() {
  Engine::WorldConfig config;
  config.inMemoryPreferences = true;
  // Nothing below uses the pointer after the registration, but it has to stay in scope: it keeps
  // the World alive until the last builder is done.
  std::unique_ptr<Engine::World> world = Engine::World::Create(config);
  PlayHouse::RegisterEverything(*world);
  ContentSet set;
  ProjectBuilder::Build(set);
  GameManifests::Build(set);
  GameTemplates::Build(set);
  GiftTemplates::Build(set);
  SalonContent::Manifests(set);
  MusicAndSportContent::Manifests(set);
  CharacterContent::Build(set);
  ClothesContent::Manifests(set);
  ClothesContent::Templates(set);
  DrinksContent::Manifests(set);
  ShopContent::Manifests(set);
  KitchenParts::Manifests(set);
  GiftPropsContent::Manifests(set);
  PhotoCornerContent::Manifests(set);
  BootSceneBuilder::Build(set);
  IntroSceneBuilder::Build(set);
  GameSceneBuilder::Build(set);
  return set;
}
