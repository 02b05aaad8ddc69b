/*
 * Reads and changes settings of a particle emitter through its emission and main modules and
 * through the renderer on the same object. The renderer functions share one lookup that logs when
 * there is none, so they need no error handling of their own. The other setters write straight to
 * the emitter's modules.
 */
#include "External/Services/Utils/Runtime/Misc.Particles.hpp"

#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystemRenderer.hpp"

namespace Misc {
namespace {
void SetEmission(Engine::ParticleSystem& particle, bool value) {
  if (particle.emission.enabled != value) particle.emission.enabled = value;
}

// The emitter's renderer; null, with a logged error naming the emitter, when its object has none.
Engine::ParticleSystemRenderer* RendererOf(Engine::ParticleSystem& particle, std::string_view operation) {
  // The operation is the calling function's name, used only in the message, so the log tells which
  // call failed.
  auto* renderer = particle.GetComponent<Engine::ParticleSystemRenderer>();
  if (!renderer)
    Log::Error("Misc." + std::string(operation) + ": the emitter \"" + particle.name() + "\" has no particle renderer.",
               Engine::Handle<Engine::Object>(&particle));
  return renderer;
}
}  // namespace

void EnableEmission(Engine::ParticleSystem& particle, bool value, bool withChildren) {
  if (!withChildren) {
    SetEmission(particle, value);
    return;
  }
  // The given emitter is reached through this search too, not switched separately.
  for (Engine::ParticleSystem* each : particle.gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
    SetEmission(*each, value);
}

void EnableRenderer(Engine::ParticleSystem& particle, bool value) {
  if (Engine::ParticleSystemRenderer* renderer = RendererOf(particle, "EnableRenderer")) renderer->set_enabled(value);
}

bool IsEnabledRenderer(Engine::ParticleSystem& particle) {
  // The lookup logs on every call, so polling an emitter without a renderer repeats the error each
  // time.
  Engine::ParticleSystemRenderer* renderer = RendererOf(particle, "IsEnabledRenderer");
  return renderer && renderer->enabled();
}

void EmitionRateOverTime(Engine::ParticleSystem& particle, float value) {
  // Replaces the whole curve, so a range or curve set earlier is gone.
  particle.emission.rateOverTime = Engine::MinMaxCurve(value);
}

void SetStartColor(Engine::ParticleSystem& particle, Engine::Color color) {
  particle.main.startColor = Engine::MinMaxGradient(color);
}

void SetStartColorMin(Engine::ParticleSystem& particle, Engine::Color color) {
  // Edits a local copy and stores it back whole, so the upper colour returns as it was read.
  Engine::MinMaxGradient gradient = particle.main.startColor;
  gradient.set_colorMin(color);
  particle.main.startColor = gradient;
}

void SetStartColorMax(Engine::ParticleSystem& particle, Engine::Color color) {
  // The same round trip for the upper colour; setting both takes both calls, in either order.
  Engine::MinMaxGradient gradient = particle.main.startColor;
  gradient.set_colorMax(color);
  particle.main.startColor = gradient;
}

Engine::Color GetStartColor(const Engine::ParticleSystem& particle) { return particle.main.startColor.color(); }

void SetStartSize(Engine::ParticleSystem& particle, float min, float max) {
  // The sizes are passed on in the order given, without sorting them here.
  particle.main.startSize = Engine::MinMaxCurve(min, max);
}

}  // namespace Misc
