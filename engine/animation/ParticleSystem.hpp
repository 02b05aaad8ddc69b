#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/ParticleSystemShapeType.hpp"
#include "engine/animation/ParticleSystemStopBehavior.hpp"
#include "engine/animation/Playback.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/maths/MinMaxCurve.hpp"
#include "engine/maths/MinMaxGradient.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

class FieldVisitor;

// A particle emitter's settings and a count simulation of its particles (nothing is drawn). In phase
// 7, by the scaled delta time × simulation speed: live particles age and expire after their start
// lifetime; while emitting, emission accumulates rate × dt and emits the whole particles, up to
// maxParticles; the system time runs to the duration, then starts over (loop) or stops emitting, and
// the system stops once its last particle is gone. Stop(StopEmitting) lets the live particles
// finish; StopEmittingAndClear removes them at once. The withChildren forms act on this system, then
// on the systems of the descendants in pre-order. Play on awake starts the system when it is enabled.
// A Behaviour so that it hears its object's activation; a disabled or inactive system does not
// advance. Settings from data are taken safely: a NaN or negative rate emits nothing, an infinite
// one one particle per nanosecond, and at most kParticleLimit particles live whatever maxParticles.
class ParticleSystem final : public Behaviour, public IAdvancing {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "ParticleSystem";
  static constexpr int32_t kParticleLimit = 100000;

  struct MainModule {
    float duration = 5;  // seconds
    bool loop = true;
    MinMaxCurve startLifetime{5.0f};  // seconds, over the normalised system time
    MinMaxGradient startColor{Color::white};
    MinMaxCurve startSize{1.0f};
    int32_t maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1;
    void VisitFields(FieldVisitor& v);
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};  // particles per second
    void VisitFields(FieldVisitor& v);
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    Vector3 scale = Vector3::one;
    void VisitFields(FieldVisitor& v);
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  // Freezes the system and its particles; Play resumes.
  void Pause(bool withChildren = true);
  // Removes the live particles.
  void Clear(bool withChildren = true);
  // Emits count particles now (up to maxParticles), whether the system plays or not.
  void Emit(int32_t count);
  // Emitting or holding live particles, here or (withChildren) in a child system.
  bool IsAlive(bool withChildren = true) const;

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  // Stopped and without live particles.
  bool isStopped() const { return state_ == State::Stopped && lifetimes_.empty(); }
  int32_t particleCount() const { return static_cast<int32_t>(lifetimes_.size()); }
  // maxParticles within 0 to kParticleLimit: the most particles that live at once.
  int32_t particleLimit() const;
  // Seconds into the current pass of the duration.
  float time() const;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance(int64_t dtNs) override;

 private:
  enum class State { Stopped, Playing, Paused };

  std::vector<ParticleSystem*> Family(bool withChildren) const;
  void PlayOne();
  void StopOne(ParticleSystemStopBehavior stopBehavior);
  void EmitParticles(int32_t count);
  static float Pick(const MinMaxCurve& curve, float t);

  // Times are whole nanoseconds, as the clocks keep them, so that steps add up exactly.
  State state_ = State::Stopped;
  bool emitting_ = false;
  int64_t timeNs_ = 0;
  double emitCarry_ = 0;            // particles × ns accumulated towards the next particle
  std::vector<int64_t> lifetimes_;  // ns left per live particle
};

}  // namespace Engine
