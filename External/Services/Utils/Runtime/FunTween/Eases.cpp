#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Fablet::engine::Tween::fun_tween {
namespace {

constexpr float PI = 3.1415927f;
constexpr float ELASTIC = 20.420353f;  // 13·(π/2)

float Pow2(float x) { return std::exp2(x); }

float Linear(const void*, float p) { return p; }
float QuadIn(const void*, float p) { return p * p; }
float QuadOut(const void*, float p) { return (2 - p) * p; }
float QuadInOut(const void*, float p) { return p < 0.5f ? 2 * p * p : (4 - 2 * p) * p - 1; }
float CubicIn(const void*, float p) { return p * p * p; }
float CubicOut(const void*, float p) {
  const float f = p - 1;
  return f * f * f + 1;
}
float CubicInOut(const void*, float p) {
  if (p < 0.5f) return 4 * p * p * p;
  const float f = 2 * p - 2;
  return 0.5f * f * f * f + 1;
}
float QuartIn(const void*, float p) { return p * p * p * p; }
float QuartOut(const void*, float p) {
  const float f = p - 1;
  return 1 - f * f * f * f;
}
float QuartInOut(const void*, float p) {
  if (p < 0.5f) return 8 * p * p * p * p;
  const float f = p - 1;
  return 1 - 8 * f * f * f * f;
}
float QuintIn(const void*, float p) { return p * p * p * p * p; }
float QuintOut(const void*, float p) {
  const float f = p - 1;
  return f * f * f * f * f + 1;
}
float QuintInOut(const void*, float p) {
  if (p < 0.5f) return 16 * p * p * p * p * p;
  const float f = p - 1;
  return 16 * f * f * f * f * f + 1;
}
float SineIn(const void*, float p) { return std::sin((p - 1) * Eases::HALF_PI) + 1; }
float SineOut(const void*, float p) { return std::sin(p * Eases::HALF_PI); }
float SineInOut(const void*, float p) { return 0.5f * (1 - std::cos(p * PI)); }
float CircularIn(const void*, float p) { return 1 - std::sqrt(1 - p * p); }
float CircularOut(const void*, float p) { return std::sqrt((2 - p) * p); }
float CircularInOut(const void*, float p) {
  if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * (p * p)));
  return 0.5f * (std::sqrt(-((2 * p) - 3) * ((2 * p) - 1)) + 1);
}
float ExpoIn(const void*, float p) { return p == 0 ? 0 : Pow2(10 * (p - 1)); }
float ExpoOut(const void*, float p) { return p == 1 ? 1 : 1 - Pow2(-10 * p); }
float ExpoInOut(const void*, float p) {
  if (p == 0 || p == 1) return p;
  if (p < 0.5f) return 0.5f * Pow2(20 * p - 10);
  return 1 - 0.5f * Pow2(10 - 20 * p);
}
float ElasticIn(const void*, float p) { return std::sin(ELASTIC * p) * Pow2(10 * (p - 1)); }
float ElasticOut(const void*, float p) { return std::sin(-ELASTIC * (p + 1)) * Pow2(-10 * p) + 1; }
float ElasticInOut(const void*, float p) {
  if (p < 0.5f) return 0.5f * std::sin(ELASTIC * (2 * p)) * Pow2(10 * ((2 * p) - 1));
  const float q = 2 * p - 1;
  return 0.5f * (std::sin(-ELASTIC * (q + 1)) * Pow2(-10 * q) + 2);
}
float BackCurve(float f) { return f * f * f - f * std::sin(f * PI); }
float BackIn(const void*, float p) { return BackCurve(p); }
float BackOut(const void*, float p) { return 1 - BackCurve(1 - p); }
float BackInOut(const void*, float p) {
  if (p < 0.5f) return 0.5f * BackCurve(2 * p);
  const float f = 1 - (2 * p - 1);
  return 0.5f * (1 - BackCurve(f)) + 0.5f;
}
float BounceOut(const void*, float p) {
  if (p < 4 / 11.0f) return (121 * p * p) / 16.0f;
  if (p < 8 / 11.0f) return (363 / 40.0f * p * p) - (99 / 10.0f * p) + 17 / 5.0f;
  if (p < 9 / 10.0f) return (4356 / 361.0f * p * p) - (35442 / 1805.0f * p) + 16061 / 1805.0f;
  return (54 / 5.0f * p * p) - (513 / 25.0f * p) + 268 / 25.0f;
}
float BounceIn(const void*, float p) { return 1 - Eases::bounceOut(1 - p); }
float BounceInOut(const void*, float p) {
  if (p < 0.5f) return 0.5f * Eases::bounceIn(p * 2);
  return 0.5f * Eases::bounceOut(p * 2 - 1) + 0.5f;
}

// The segment tables of a punch ease, fixed when it is built.
struct Punch {
  std::vector<float> lengths;
  std::vector<float> targets;
};

float PunchAt(const void* state, float p) {
  const auto& punch = *static_cast<const Punch*>(state);
  const size_t n = punch.lengths.size();
  size_t k = 0;
  while (k < n - 1 && p > punch.lengths[k]) {
    p -= punch.lengths[k];
    ++k;
  }
  const float from = k == 0 ? 0 : punch.targets[k - 1];
  const float to = punch.targets[k];
  const float u = std::clamp(QuadOut(nullptr, p / punch.lengths[k]), 0.0f, 1.0f);
  return from + (to - from) * u;
}

}  // namespace

constinit const Ease Eases::linear{&Linear};
constinit const Ease Eases::quadIn{&QuadIn};
constinit const Ease Eases::quadOut{&QuadOut};
constinit const Ease Eases::quadInOut{&QuadInOut};
constinit const Ease Eases::cubicIn{&CubicIn};
constinit const Ease Eases::cubicOut{&CubicOut};
constinit const Ease Eases::cubicInOut{&CubicInOut};
constinit const Ease Eases::quartIn{&QuartIn};
constinit const Ease Eases::quartOut{&QuartOut};
constinit const Ease Eases::quartInOut{&QuartInOut};
constinit const Ease Eases::quintIn{&QuintIn};
constinit const Ease Eases::quintOut{&QuintOut};
constinit const Ease Eases::quintInOut{&QuintInOut};
constinit const Ease Eases::sineIn{&SineIn};
constinit const Ease Eases::sineOut{&SineOut};
constinit const Ease Eases::sineInOut{&SineInOut};
constinit const Ease Eases::circularIn{&CircularIn};
constinit const Ease Eases::circularOut{&CircularOut};
constinit const Ease Eases::circularInOut{&CircularInOut};
constinit const Ease Eases::expoIn{&ExpoIn};
constinit const Ease Eases::expoOut{&ExpoOut};
constinit const Ease Eases::expoInOut{&ExpoInOut};
constinit const Ease Eases::elasticIn{&ElasticIn};
constinit const Ease Eases::elasticOut{&ElasticOut};
constinit const Ease Eases::elasticInOut{&ElasticInOut};
constinit const Ease Eases::backIn{&BackIn};
constinit const Ease Eases::backOut{&BackOut};
constinit const Ease Eases::backInOut{&BackInOut};
constinit const Ease Eases::bounceIn{&BounceIn};
constinit const Ease Eases::bounceOut{&BounceOut};
constinit const Ease Eases::bounceInOut{&BounceInOut};

Ease Eases::punch(int32_t vibrato, float elasticity) {
  const float e = std::clamp(elasticity, 0.0f, 1.0f);
  const int32_t n = vibrato < 2 ? 2 : vibrato;
  auto table = std::make_shared<Punch>();
  table->lengths.resize(static_cast<size_t>(n));
  float sum = 0;
  for (int32_t i = 0; i < n; ++i) {
    table->lengths[static_cast<size_t>(i)] = static_cast<float>(i + 1) / static_cast<float>(n);
    sum += table->lengths[static_cast<size_t>(i)];
  }
  const float scale = 1 / sum;
  for (float& length : table->lengths) length *= scale;

  table->targets.resize(static_cast<size_t>(n));
  table->targets[0] = 1;
  for (int32_t j = 1; j < n - 1; ++j) {
    const float a = 1 - static_cast<float>(j - 1) / static_cast<float>(n);
    table->targets[static_cast<size_t>(j)] = j % 2 == 1 ? -a * e : a;
  }
  table->targets[static_cast<size_t>(n - 1)] = 0;
  return Ease(&PunchAt, std::move(table));
}

}  // namespace Fablet::engine::Tween::fun_tween
