#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/Playback.hpp"
#include "engine/animation/VideoClip.hpp"
#include "engine/animation/VideoSource.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "support/Event.hpp"

namespace Engine {

// Plays a video clip, or the video manifest a URL names, by its clock only (no frames are decoded).
// In phase 7 a playing video's time advances by the scaled delta time × playback speed; at the end
// loopPointReached fires, then the video starts over (isLooping) or stops at its end. Play without
// anything playable (no clip, an empty URL, a URL whose manifest cannot be read) fires errorReceived
// at once, with a console warning, and plays nothing. URLs are file paths, absolute or below the
// content folder, with an optional "file://" prefix. Play on awake starts the video when it is enabled.
class VideoPlayer final : public Behaviour, public IAdvancing {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "VideoPlayer";

  VideoSource source() const { return source_; }
  void set_source(VideoSource value) { source_ = value; }
  VideoClip* clip() const { return clip_.get(); }
  void set_clip(VideoClip* value) { clip_ = value; }
  const std::string& url() const { return url_; }
  void set_url(std::string value) { url_ = std::move(value); }
  // The camera the picture is drawn for.
  Camera* targetCamera() const { return targetCamera_.get(); }
  void set_targetCamera(Camera* camera) { targetCamera_ = camera; }
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool value) { playOnAwake_ = value; }
  bool isLooping() const { return isLooping_; }
  void set_isLooping(bool value) { isLooping_ = value; }
  float playbackSpeed() const { return playbackSpeed_; }
  void set_playbackSpeed(float value) { playbackSpeed_ = value; }

  Support::Event<VideoPlayer*> loopPointReached;
  Support::Event<VideoPlayer*, const std::string&> errorReceived;

  // Resumes a paused video, else plays from the time set (from the start once it played to its end).
  void Play();
  // Ends playback and rewinds.
  void Stop();
  // Holds the time; Play resumes.
  void Pause();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  double time() const;
  void set_time(double seconds);
  // Seconds, from the clip, or from the URL's manifest once it was played; 0 before that.
  double length() const;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance(int64_t dtNs) override;

 private:
  // The length of what the source names; false with the reason when there is nothing to play.
  bool Resolve(double& length, std::string& error);
  void Fail(const std::string& message);

  VideoSource source_ = VideoSource::VideoClip;
  Handle<VideoClip> clip_;
  std::string url_;
  Handle<Camera> targetCamera_;
  bool playOnAwake_ = true;
  bool isLooping_ = false;
  float playbackSpeed_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  int64_t timeNs_ = 0;  // whole nanoseconds, as the clocks keep them
  double urlLength_ = 0;
  std::string resolvedUrl_;
};

}  // namespace Engine
