/*
 * Reads an animation clip from its manifest and exposes its values as named fields. Load lets the
 * reader gather the problems of the whole manifest and hands out a clip only if Report() accepts
 * it.
 */
#include "engine/animation/AnimationClip.hpp"

#include "engine/animation/ManifestReader.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/AssetKinds.hpp"

namespace Engine {

void AnimationClip::VisitFields(FieldVisitor& v) {
  v("length", length_);
  v("wrapMode", wrapMode_);
  v("frameRate", frameRate_);
  v("events", events_);
}

const Support::Type& AnimationClip::GetType() const { return Support::TypeOf<AnimationClip>(); }

std::vector<std::shared_ptr<Object>> AnimationClip::Load(const AssetFile& file) {
  ManifestReader reader(file.contentPath);
  const auto* manifest = reader.Parse(file.bytes);
  auto clip = std::make_shared<AnimationClip>();
  if (manifest) {
    clip->length_ = reader.Float(*manifest, "length", 0, true);
    clip->wrapMode_ = reader.Enum(*manifest, "wrapMode", WrapMode::Default);
    clip->frameRate_ = reader.Float(*manifest, "frameRate", 60, true);
    // Comes after the length, which bounds the event times: an event at 2 in a clip of 1.5 seconds
    // is a problem.
    clip->events_ = AnimationEvent::ReadList(reader, *manifest, clip->length_);
  }
  if (!reader.Report()) return {};
  clip->set_name(file.name);
  return {clip};
}

}  // namespace Engine
