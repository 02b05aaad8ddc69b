/*
 * Simulates particles as a bare list of remaining lifetimes in nanoseconds. Play, Stop, Pause and
 * Clear collect their targets through Family and change each one in turn, while OnEnable joins the
 * Playback pass that calls Advance. Advance ages the existing particles, then emits new ones and
 * moves the system time, and falls back to Stopped once emission is over and the list is empty.
 */
#include "engine/animation/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/MinMaxFields.hpp"
#include "engine/animation/PlaybackTime.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/random/Random.hpp"

namespace Engine {

void ParticleSystem::MainModule::VisitFields(FieldVisitor& v) {
  v("duration", duration);
  v("loop", loop);
  v("startLifetime", startLifetime);
  v("startColor", startColor);
  v("startSize", startSize);
  v("maxParticles", maxParticles);
  v("playOnAwake", playOnAwake);
  v("simulationSpeed", simulationSpeed);
}

void ParticleSystem::EmissionModule::VisitFields(FieldVisitor& v) {
  v("enabled", enabled);
  v("rateOverTime", rateOverTime);
}

void ParticleSystem::ShapeModule::VisitFields(FieldVisitor& v) {
  v("enabled", enabled);
  v("shapeType", shapeType);
  v("scale", scale);
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
  v("main", main);
  v("emission", emission);
  v("shape", shape);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
  // The cast lets the const IsAlive share this list with the changing calls; IsAlive itself only
  // reads.
  if (!withChildren) return {const_cast<ParticleSystem*>(this)};
  return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  for (ParticleSystem* system : Family(withChildren)) system->StopOne(stopBehavior);
}

void ParticleSystem::Pause(bool withChildren) {
  // A stopped system without particles is left Stopped, so a later Play starts it from time 0.
  for (ParticleSystem* system : Family(withChildren))
    if (system->state_ == State::Playing || !system->lifetimes_.empty()) system->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->lifetimes_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (ParticleSystem* system : Family(withChildren))
    if (system->isEmitting() || !system->lifetimes_.empty()) return true;
  return false;
}

namespace {
constexpr double kNsPerSecond = 1e9;
// One particle per nanosecond: an infinite rate reads as this, so that the emission sums stay finite.
constexpr double kMaxRatePerSecond = 1e9;

// The rate picked from the setting, as particles per second: NaN and negatives emit nothing.
double EmissionRate(float picked) {
  // NaN is tested first because clamp would pass it through; infinity becomes the maximum rate.
  return std::isnan(picked) ? 0.0 : std::clamp(static_cast<double>(picked), 0.0, kMaxRatePerSecond);
}
}  // namespace

int32_t ParticleSystem::particleLimit() const { return std::clamp(main.maxParticles, 0, kParticleLimit); }

float ParticleSystem::time() const { return Clocks::ToSeconds(timeNs_); }

void ParticleSystem::PlayOne() {
  if (state_ == State::Playing) return;
  // Only a start from Stopped resets the clock and the carry. From Paused they are kept, so the
  // system goes on where it froze.
  if (state_ == State::Stopped) {
    timeNs_ = 0;
    emitCarry_ = 0;
    emitting_ = true;
  }
  state_ = State::Playing;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior stopBehavior) {
  state_ = State::Stopped;
  emitting_ = false;
  timeNs_ = 0;
  emitCarry_ = 0;
  if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) lifetimes_.clear();
}

void ParticleSystem::Emit(int32_t count) { EmitParticles(count); }

// A random pick between the two constants or curves draws from the engine's generator.
float ParticleSystem::Pick(const MinMaxCurve& curve, float t) {
  bool two = curve.mode() == ParticleSystemCurveMode::TwoConstants || curve.mode() == ParticleSystemCurveMode::TwoCurves;
  return two ? curve.Evaluate(t, Random::value()) : curve.Evaluate(t);
}

void ParticleSystem::EmitParticles(int32_t count) {
  float t = main.duration > 0 ? time() / main.duration : 0.0f;
  // The limit is checked before each particle, as the count grows in the loop; a negative count
  // emits nothing. A NaN or negative lifetime becomes 0, and such a particle still counts until
  // the next effective Advance removes it.
  for (int32_t i = 0; i < count && particleCount() < particleLimit(); ++i)
    lifetimes_.push_back(Clocks::ToNanoseconds(std::max(0.0f, Pick(main.startLifetime, t))));
}

void ParticleSystem::OnEnable() {
  // The same object is passed twice, as the component to check and as the interface to advance.
  Playback::current().Join(Playback::Track::Particles, *this, *this);
  if (main.playOnAwake && state_ != State::Playing) PlayOne();
}

void ParticleSystem::OnDisable() { Playback::current().Leave(*this); }

void ParticleSystem::Advance(int64_t dtNs) {
  if (state_ == State::Paused) return;
  int64_t step = ScaleNs(dtNs, main.simulationSpeed);
  if (step <= 0) return;
  // Ageing comes before emission, so new particles do not lose the step they are born in. It also
  // comes before the Stopped check, which lets leftover particles run out after a Stop.
  for (int64_t& left : lifetimes_) left -= step;
  std::erase_if(lifetimes_, [](int64_t left) { return left <= 0; });
  if (state_ == State::Stopped) return;
  if (emitting_) {
    int64_t duration = Clocks::ToNanoseconds(main.duration);
    // Without a loop, emission ends with the duration, part-way through the step.
    int64_t span = main.loop ? step : std::clamp<int64_t>(duration - timeNs_, 0, step);
    if (emission.enabled) {
      float t = main.duration > 0 ? time() / main.duration : 0.0f;
      // The carry keeps fractions between steps. At 10 particles per second and steps of
      // 16,000,000 ns, each step adds 1.6e8; the seventh reaches 1.12e9, which emits one particle
      // and leaves 1.2e8.
      emitCarry_ += EmissionRate(Pick(emission.rateOverTime, t)) * static_cast<double>(span);
      double whole = std::floor(emitCarry_ / kNsPerSecond);
      emitCarry_ -= whole * kNsPerSecond;
      // Capped before the cast, since a huge rate over a long step can exceed int32_t. Particles
      // beyond the limit are dropped, not carried over.
      EmitParticles(static_cast<int32_t>(std::min(whole, static_cast<double>(particleLimit()))));
    }
    timeNs_ += step;
    if (timeNs_ >= duration) {
      // The remainder keeps the overshoot: with a duration of 5 s, 4.99 s plus a 0.02 s step gives
      // 0.01 s. A duration of 0 would divide by zero, so it ends emission even with loop set.
      if (main.loop && duration > 0)
        timeNs_ %= duration;
      else
        emitting_ = false;
    }
  }
  // Without a loop the system stays Playing after its last emission until the remaining particles
  // expire.
  if (!emitting_ && lifetimes_.empty()) {
    state_ = State::Stopped;
    timeNs_ = 0;
  }
}

}  // namespace Engine
