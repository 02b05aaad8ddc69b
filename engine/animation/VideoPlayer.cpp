/*
 * Keeps a playback position in timeNs_ and moves it without any picture data. Play resolves the
 * source and sets playing_, after which each Advance adds a scaled step until the length is
 * reached. playing_ and paused_ are never both true; with neither set, the player is stopped or
 * has finished, and the next Play resolves the source again.
 */
#include "engine/animation/VideoPlayer.hpp"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/console/Console.hpp"
#include "engine/animation/PlaybackTime.hpp"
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

// The play state, the time and the cached URL length are not visited, only the settings.
void VideoPlayer::VisitFields(FieldVisitor& v) {
  v("source", source_);
  v("clip", clip_);
  v("url", url_);
  v("targetCamera", targetCamera_);
  v("playOnAwake", playOnAwake_);
  v("isLooping", isLooping_);
  v("playbackSpeed", playbackSpeed_);
}

double VideoPlayer::time() const { return static_cast<double>(timeNs_) / kNsPerSecond; }

// NaN fails the first comparison, so it gives 0 like negative and infinite values.
void VideoPlayer::set_time(double seconds) { timeNs_ = seconds > 0 && std::isfinite(seconds) ? ToNs(seconds) : 0; }

double VideoPlayer::length() const {
  if (source_ == VideoSource::VideoClip) return clip_ ? clip_->length() : 0.0;
  // The cached length counts only for the URL it was read from; after set_url with another one
  // this is 0 until Resolve succeeds.
  return resolvedUrl_ == url_ ? urlLength_ : 0.0;
}

bool VideoPlayer::Resolve(double& length, std::string& error) {
  if (source_ == VideoSource::VideoClip) {
    if (!clip_) {
      error = "The video player has no clip.";
      return false;
    }
    length = clip_->length();
    return true;
  }
  if (url_.empty()) {
    error = "The video player has no URL.";
    return false;
  }
  std::optional<std::string> bytes = ReadUrl(url_);
  if (!bytes) {
    error = "Cannot read the video at " + url_ + ".";
    return false;
  }
  std::optional<VideoClip::Data> data = VideoClip::Parse(*bytes, url_, error);
  if (!data) return false;
  resolvedUrl_ = url_;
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
  // Resuming skips Resolve, so a paused video does not read its manifest again.
  if (!paused_ && !Resolve(ignored, error)) {
    Fail(error);
    return;
  }
  // A video that played to its end starts over.
  if (!paused_ && timeNs_ >= ToNs(length())) timeNs_ = 0;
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
  // A player that was paused when disabled resumes here from its held time.
  if (playOnAwake_ && !playing_) Play();
}

void VideoPlayer::OnDisable() { Playback::current().Leave(*this); }

void VideoPlayer::Advance(int64_t dtNs) {
  if (!playing_) return;
  timeNs_ += ScaleNs(dtNs, playbackSpeed_);
  int64_t end = ToNs(length());
  if (timeNs_ < end) return;
  // The end > 0 test also guards the remainder against division by zero. The remainder keeps the
  // overshoot: at length 2 s, a step of 0.2 s from 1.9 s lands on 0.1 s. A step spanning several
  // lengths still fires the event once.
  if (isLooping_ && end > 0) {
    timeNs_ %= end;
  } else {
    timeNs_ = end;
    playing_ = false;
  }
  // Fired last, so a handler sees the final state and may call Play, which restarts a finished
  // video from 0.
  loopPointReached.Invoke(this);
}

}  // namespace Engine
