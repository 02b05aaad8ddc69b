#include "engine/animation/VideoPlayer.hpp"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/console/Console.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/Content.hpp"

namespace Engine {

namespace {

constexpr double kNsPerSecond = 1e9;

int64_t ToNs(double seconds) { return static_cast<int64_t>(std::llround(seconds * kNsPerSecond)); }

// The bytes a URL names: a file below the content folder, or an absolute path.
std::optional<std::string> ReadUrl(std::string_view url) {
  constexpr std::string_view kFile = "file://";
  if (url.starts_with(kFile)) url.remove_prefix(kFile.size());
  if (url.empty()) return std::nullopt;
  if (url.front() != '/') return Content::current().Read(url);
  std::ifstream in{std::string(url), std::ios::binary};
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void VideoPlayer::VisitFields(FieldVisitor& v) {
  v("source", source);
  v("clip", clip);
  v("url", url);
  v("targetCamera", targetCamera);
  v("playOnAwake", playOnAwake);
  v("isLooping", isLooping);
  v("playbackSpeed", playbackSpeed);
}

double VideoPlayer::time() const { return static_cast<double>(timeNs_) / kNsPerSecond; }

void VideoPlayer::set_time(double seconds) { timeNs_ = seconds > 0 && std::isfinite(seconds) ? ToNs(seconds) : 0; }

double VideoPlayer::length() const {
  if (source == VideoSource::VideoClip) return clip ? clip->length() : 0.0;
  return resolvedUrl_ == url ? urlLength_ : 0.0;
}

bool VideoPlayer::Resolve(double& length, std::string& error) {
  if (source == VideoSource::VideoClip) {
    if (!clip) {
      error = "The video player has no clip.";
      return false;
    }
    length = clip->length();
    return true;
  }
  if (url.empty()) {
    error = "The video player has no URL.";
    return false;
  }
  std::optional<std::string> bytes = ReadUrl(url);
  if (!bytes) {
    error = "Cannot read the video at " + url + ".";
    return false;
  }
  std::optional<VideoClip::Data> data = VideoClip::Parse(*bytes, url, error);
  if (!data) return false;
  resolvedUrl_ = url;
  urlLength_ = data->length;
  length = data->length;
  return true;
}

void VideoPlayer::Fail(const std::string& message) {
  Console::Warning(message, ToString());
  errorReceived.Invoke(this, message);
}

void VideoPlayer::Play() {
  if (playing_) return;
  double ignored = 0;
  std::string error;
  if (!paused_ && !Resolve(ignored, error)) {
    Fail(error);
    return;
  }
  playing_ = true;
  paused_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  timeNs_ = 0;
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::OnEnable() {
  Playback::current().Join(Playback::Track::Videos, *this, *this);
  if (playOnAwake && !playing_) Play();
}

void VideoPlayer::OnDisable() { Playback::current().Leave(*this); }

void VideoPlayer::Advance(float dt) {
  if (!playing_) return;
  timeNs_ += Clocks::ToNanoseconds(dt * playbackSpeed);
  int64_t end = ToNs(length());
  if (timeNs_ < end) return;
  if (isLooping && end > 0) {
    timeNs_ %= end;
  } else {
    timeNs_ = end;
    playing_ = false;
  }
  loopPointReached.Invoke(this);
}

}  // namespace Engine
