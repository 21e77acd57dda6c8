/*
 * Turns the Clip entries of a template into tracks and cues when the Animator is built, then plays
 * one clip at a time. Each track is a function that puts its target into the state for a given
 * time, so showing a clip means calling its tracks with the playhead's time. OnUpdate feeds the
 * passing time to Advance, which moves the playhead, shows the clip, raises the cues passed and
 * starts the next clip. The list of clips must not change after construction, since current points
 * into it.
 */
#include "engine/animation/animator.h"

#include "engine/canvas/widgets.h"

namespace engine {

REGISTER_BEHAVIOUR(Animator);

namespace {

using Track = std::function<void(float time)>;

// A key reads as [time, value, ease], where the ease may be left out. The keys are not sorted
// here, so the template has to list them in order of time for Keyframes::At to work.
template <class T, class ReadValue>
Keyframes<T> ReadKeys(const std::vector<FieldValue>& keys, ReadValue readValue) {
  Keyframes<T> frames;
  for (const FieldValue& key : keys) {
    const std::vector<FieldValue> parts = key.Elements();
    const std::string easeName = parts.size() > 2 ? parts[2].As<std::string>() : "Linear";
    const auto ease = EaseNamed(easeName);
    if (!ease) throw std::invalid_argument("There is no ease " + easeName);
    frames.keys.push_back({parts.at(0).As<float>(), readValue(parts.at(1)), *ease});
  }
  return frames;
}

std::function<void(float)> NumberSetter(const Object& target, const std::string& property) {
  const int axis = property.ends_with('Y');
  if (property == "offsetX" || property == "offsetY") {
    return [widget = target.As<Widget>(), axis](float value) {
      // The pair is read again at every call and one axis replaced, so that separate tracks can
      // drive X and Y of the same widget.
      Vec2 offset = widget.Offset();
      offset[axis] = value;
      widget.SetOffset(offset);
    };
  }
  if (property == "scaleX" || property == "scaleY") {
    return [widget = target.As<Widget>(), axis](float value) {
      Vec2 scale = widget.Scale();
      scale[axis] = value;
      widget.SetScale(scale);
    };
  }
  target.Property(property.c_str()).As<float>();  // A wrong name fails now, not when the clip plays.
  return [target, property](float value) { target.Set(property.c_str(), value); };
}

Track FlagTrack(const Object& target, const std::string& property, const std::vector<FieldValue>& keys) {
  const auto frames =
      ReadKeys<float>(keys, [](const FieldValue& value) { return value.As<bool>() ? 1.0f : 0.0f; });
  return [=](float time) {
    // A flag does not blend: it keeps the value of the last key that was passed.
    bool on = frames.keys.front().value != 0;
    // With keys false at 0 and true at 0.5, time 0.4 gives false and time 0.5 gives true.
    for (const auto& key : frames.keys) on = key.time <= time ? key.value != 0 : on;
    if (property == "visible") {
      target.SetActive(on);
    } else {
      target.Set(property.c_str(), on);
    }
  };
}

Track ReadTrack(const FieldValue& source) {
  const Object target = source.Member("target");
  const std::string property = source.Member("property");
  const std::vector<FieldValue> keys = source.Member("keys").Elements();
  // The first key's value settles the type of the whole track. A track without keys throws here,
  // so later uses of front() and back() on the keys find one.
  const FieldValue sample = keys.at(0).Elements().at(1);

  if (sample.IsFlag()) return FlagTrack(target, property, keys);
  if (sample.IsNumber()) {
    return [set = NumberSetter(target, property),
            frames = ReadKeys<float>(keys, std::mem_fn(&FieldValue::As<float>))](float time) {
      set(frames.At(time));
    };
  }
  return [target, property, frames = ReadKeys<Color>(keys, std::mem_fn(&FieldValue::As<Color>))](float time) {
    target.Set(property.c_str(), frames.At(time));
  };
}

}  // namespace

Animator::Animator() {
  for (const FieldValue& source : Field("clips").Elements()) {
    // Every event that a cue names gets its entry now, which is how On tells a known event from a
    // misspelt one.
    for (const Cue& cue : clips.emplace_back(ReadClip(source)).cues) events[cue.event];
  }
}

Animator::Clip Animator::ReadClip(const FieldValue& source) {
  Clip clip{.name = source.Member("name"),
            .trigger = source.Member("trigger"),
            .next = source.Member("next"),
            .loops = source.Member("loop"),
            .length = source.Member("length")};
  for (const FieldValue& part : source.Member("parts").Elements()) {
    if (part.Member("event").IsSet()) {
      clip.cues.push_back({part.Member("time"), part.Member("event")});
      // The declared length is only a minimum: with length 0.2, a last key at 0.3 and a cue at
      // 0.5, the clip lasts 0.5 s.
      clip.length = std::max(clip.length, clip.cues.back().time);
    } else {
      clip.tracks.push_back(ReadTrack(part));
      clip.length =
          std::max(clip.length, part.Member("keys").Elements().back().Elements().front().As<float>());
    }
  }
  // The playhead reports cues in the order of this list. The stable sort keeps cues of equal time
  // as the template lists them.
  std::ranges::stable_sort(clip.cues, {}, &Cue::time);
  return clip;
}

const Animator::Clip& Animator::Find(std::string Clip::*by, std::string_view value) const {
  const auto found = std::ranges::find(clips, value, by);
  if (found == clips.end())
    throw std::invalid_argument(fmt::format("The animator has no clip for \"{}\"", value));
  return *found;
}

void Animator::Play(std::string_view clip, float start) {
  current = &Find(&Clip::name, clip);
  playhead = Playhead(current->length, current->loops, start);
  unshown = 0;
  shownBeat = DecorationTime();
  // Lets Advance notice that a handler has started a clip, even the same one again, which
  // comparing current would miss.
  ++playCount;
  const std::string& name = current->name;
  // A decoration on the beat shows its start at the next beat.
  if (!onTheBeat) Show();
  clipEntered.SafeInvoke(name);
}

void Animator::SetTrigger(std::string_view trigger) { Play(Find(&Clip::trigger, trigger).name); }

Event<>& Animator::On(std::string_view event) {
  const auto found = events.find(event);
  if (found == events.end())
    throw std::invalid_argument(fmt::format("The animator has no cue \"{}\"", event));
  return found->second;
}

void Animator::Show() const {
  for (const Track& track : current->tracks) track(playhead.Time());
}

void Animator::OnEnable() {
  // A clip chosen before the object was enabled is kept. After a disable, current is null, so
  // autoplay starts afresh.
  if (!current && !autoplay.empty()) Play(autoplay);
}

void Animator::SkipTo(float time) {
  if (IsPlaying() && time > playhead.Time()) Advance(time - playhead.Time());
}

void Animator::OnUpdate() {
  if (!IsPlaying() || speed <= 0) return;
  const float seconds = (inTheWorld ? WorldDeltaTime() : DeltaTime()) * speed;
  if (!onTheBeat) return Advance(seconds);
  unshown += seconds;
  if (const double beat = DecorationTime(); std::exchange(shownBeat, beat) != beat) {
    Advance(std::exchange(unshown, 0.f));
  }
}

void Animator::Advance(float seconds) {
  // Taken before any handler runs, because a handler may clear or change current while the clip
  // itself stays in the list.
  const Clip& clip = *current;
  const int thisPlay = playCount;
  const std::vector<std::string> passed = playhead.Advance(seconds, clip.cues);
  Show();

  // A handler may start another clip, which ends this one.
  for (const std::string& event : passed) {
    if (playCount == thisPlay) events[event].SafeInvoke();
  }
  if (playCount != thisPlay || !playhead.IsFinished()) return;
  // The next clip starts before clipFinished is raised, so a handler that plays a clip of its own
  // has the last word. current is null here if a handler called Stop, which leaves playCount as it
  // was.
  if (current && !clip.next.empty()) Play(clip.next);
  clipFinished.SafeInvoke(clip.name);
}

}  // namespace engine
