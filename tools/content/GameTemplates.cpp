/*
 * Builds the game's object templates in a local workbench and stores them as JSON text in the
 * content set. A path constant gives the file's place under Resources and, for the particle
 * effects, the root object's name as well. An object must be complete before it goes to
 * AddTemplate, which writes it as it stands at that moment.
 */
#include "tools/content/GameTemplates.hpp"

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Color.hpp"
#include "game/GameFader.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/Workbench.hpp"

namespace GameTemplates {

namespace {

// The cover lies in front of every ordered depth and is far wider than any view.
constexpr float kCoverSize = 200;
constexpr float kCoverZ = -40;

void AddTemplate(ContentSet& set, std::string_view path, const Engine::GameObject& root) {
  set.Add("Resources/" + std::string(path) + ".template.json", Workbench::TemplateText(root));
}

// The root is named after the last part of the path: "Game/Particles/GiftOpen" gives "GiftOpen". A
// path without a slash is kept whole, since npos + 1 wraps to 0.
void Particle(ContentSet& set, Workbench& bench, std::string_view path, Engine::Color color) {
  Engine::GameObject* root = bench.Object(std::string(path.substr(path.rfind('/') + 1)));
  auto* particles = root->AddComponent<Engine::ParticleSystem>();
  particles->main.duration = 1;
  particles->main.loop = false;
  particles->main.startLifetime = Engine::MinMaxCurve(1.0f);
  particles->main.startColor = Engine::MinMaxGradient(color);
  particles->emission.rateOverTime = Engine::MinMaxCurve(30.0f);
  AddTemplate(set, path, *root);
}

}  // namespace

void Build(ContentSet& set) {
  Workbench bench;
  Engine::GameObject* fader = bench.Object(std::string(GameFader::kTemplate));
  // White with alpha 0: the cover exists in the template but is invisible until its alpha is
  // raised.
  bench.Flat("Cover", fader->transform(), {0, 0, kCoverZ}, {kCoverSize, kCoverSize}, Engine::Color(1, 1, 1, 0));
  AddTemplate(set, GameFader::kTemplate, *fader);

  Engine::GameObject* shot = bench.Object("AudioShot");
  shot->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  AddTemplate(set, kAudioShot, *shot);

  Particle(set, bench, kClothesWear, Engine::Color(1, 0.8f, 0.2f, 1));
  Particle(set, bench, kGiftOpen, Engine::Color(1, 0.3f, 0.5f, 1));
}

}  // namespace GameTemplates
