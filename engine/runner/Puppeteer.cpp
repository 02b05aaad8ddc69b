/*
 * Cues an animator and a particle system on a timetable and traces what they do. Start schedules
 * Cue, Hush and Resume by name, while LateUpdate looks at the animator each frame and compares its
 * state with `lastState_`. Components are fetched anew at each use, and a missing one is skipped,
 * though the report is still written.
 */
#include "engine/runner/Puppeteer.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/runner/Trace.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

void Report(std::string_view step) { Trace::Event(Support::Format("Puppeteer: {0} (time {1:F2})", step, Time::time())); }

int32_t Particles(const Component& self) {
  auto* particles = self.GetComponent<ParticleSystem>();
  return particles ? particles->particleCount() : 0;
}

}  // namespace

void Puppeteer::RegisterMessages(MessageTable& table) {
  table.Add("Cue", &Puppeteer::Cue);
  table.Add("Glow", &Puppeteer::Glow);
  table.Add("Hush", &Puppeteer::Hush);
  table.Add("Resume", &Puppeteer::Resume);
}

void Puppeteer::VisitFields(FieldVisitor& v) { v("cueEvery", cueEvery); }

void Puppeteer::Start() {
  // Taking the opening state here keeps LateUpdate from reporting it as a change.
  lastState_ = StateName();
  // The first cue also waits: with the default of 2 s the cues are due at 2 s, 4 s, 6 s and so on.
  InvokeRepeating("Cue", cueEvery, cueEvery);
  Invoke("Hush", 5.0f);
  Invoke("Resume", 7.0f);
}

std::string Puppeteer::StateName() const {
  auto* animator = GetComponent<Animator>();
  if (!animator || animator->layerCount() == 0) return "nothing";
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  // The state is found by trying the known names. All others share one answer, so a change between
  // two of them goes unreported; a new state to trace must be added here.
  for (const char* name : {"Idle", "Flash"})
    if (info.IsName(name)) return name;
  return "another state";
}

void Puppeteer::LateUpdate() {
  std::string state = StateName();
  if (state == lastState_) return;
  lastState_ = state;
  Report(Support::Format("the animator plays {0}", state));
}

void Puppeteer::Cue() {
  if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("Flash");
  Report(Support::Format("cue, {0} particles live", Particles(*this)));
}

void Puppeteer::Glow() { Report("the idle clip's glow event"); }

void Puppeteer::Hush() {
  if (auto* particles = GetComponent<ParticleSystem>())
    particles->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  Report(Support::Format("particles stopped, {0} still live", Particles(*this)));
}

void Puppeteer::Resume() {
  auto* particles = GetComponent<ParticleSystem>();
  // Counted before Play, so the number is what was left from before the pause.
  Report(Support::Format("particles play again after {0} were left", Particles(*this)));
  if (particles) particles->Play();
}

}  // namespace Engine
