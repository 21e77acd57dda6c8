/*
 * Runs single tweens and sequences of them. The list here owns the states, while a Tween handle
 * holds only a weak reference, so its setters do nothing once the state is gone. AdvanceTweens
 * adds the passing time to each tween that stands alone and seeks it to its total; a sequence
 * hands the time on to its steps through ShowRound, less each step's start. Ending, killing and
 * losing the owner only make a tween no longer live, and DropTweens takes it off the list later.
 */
#include "engine/animation/tween.h"

#include <optional>
#include <utility>

#include "base/log.h"
#include "engine/internal/frame_loop.h"
#include "engine/time.h"

namespace engine {

struct TweenState {
  using Apply = std::function<void(float progress)>;

  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  // Without an owner only the two flags end a tween. With one, it also ends when the anchor's
  // target is gone.
  bool IsLive() const { return !killed && !finished && (!owner || owner->target); }
  // The room it takes in a sequence: three loops of 1 s after a delay of 0.5 s give 3.5 s, while
  // an endless tween counts as one round.
  float Span() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  void Seek(float time);
  void ShowRound(float time);
  void Rewind();

  std::shared_ptr<base::Anchor> owner;
  float duration = 0;
  // Reads the starting value, and gives the function that shows any point of the way. Empty for a sequence.
  std::function<Apply()> begin;
  Apply apply;
  std::vector<Step> steps;
  // Where Join puts its tween: the start of the step appended last.
  float lastAppendedAt = 0;

  Ease ease = Ease::OutQuad;
  std::optional<float> overshoot;
  float delay = 0;
  int loops = 1;
  Tween::Loop loop = Tween::Loop::Restart;
  bool ignoresTimeScale = false;
  // The beat last shown, for a tween on the beat.
  std::optional<double> shownBeat;
  std::function<void()> completed;

  // Total time including the delay. AdvanceTweens no longer adds to it once the tween is a step,
  // since the sequence then supplies the time.
  float elapsed = 0;
  int round = 0;
  bool inSequence = false;
  bool killed = false;
  bool finished = false;
};

namespace {

// Large enough that taking off a delay or a step's start still leaves it past the end.
constexpr float kPastTheEnd = 1e9f;

std::vector<std::shared_ptr<TweenState>> tweens;

std::shared_ptr<TweenState> Start(const base::Tracked* owner, float seconds,
                                  std::function<TweenState::Apply()> begin) {
  auto tween = tweens.emplace_back(std::make_shared<TweenState>());
  tween->owner = owner ? owner->GetAnchor() : nullptr;
  tween->duration = std::max(seconds, 0.0f);
  tween->begin = std::move(begin);
  return tween;
}

template <class Target, class T>
Tween Change(const Target& target, T (Target::*get)() const, void (Target::*set)(T) const, T to,
             float seconds) {
  if (!target) base::ThrowAbsent(typeid(Target));
  // The outer function runs at the first seek past the delay, which is when the starting value is
  // read; the inner one shows each point after that. Progress 1 sets the target value itself, so
  // the end carries no rounding from Mix.
  return Tween(Start(target.GetTracked(), seconds, [=]() -> TweenState::Apply {
    return [=, from = (target.*get)()](float progress) {
      (target.*set)(progress == 1 ? to : Mix(from, to, progress));
    };
  }));
}

template <class Edit>
void IfAlive(const std::weak_ptr<TweenState>& state, Edit edit) {
  if (const auto tween = state.lock()) edit(*tween);
}

}  // namespace

void TweenState::Seek(float time) {
  time -= delay;
  if (!IsLive() || time < 0) return;
  // Done once only: Rewind keeps apply, so later rounds of a sequence start from the same value as
  // the first.
  if (begin && !apply) apply = begin();

  // A duration of 0 is over at once, which also keeps the division below from dividing by zero.
  const bool isOver =
      duration <= 0 || (loops != Tween::kForever && time >= duration * static_cast<float>(loops));
  const int newRound = isOver ? std::max(loops - 1, 0) : static_cast<int>(time / duration);
  // A sequence entering a new round first brings the old one to its end, so that steps which a
  // long frame jumped over still show their last value and make their calls. Only then may the
  // steps be rewound.
  if (std::exchange(round, newRound) != newRound && !begin) {
    ShowRound(kPastTheEnd);
    for (const Step& step : steps) step.tween->Rewind();
  }
  ShowRound(isOver ? kPastTheEnd : time - duration * static_cast<float>(round));

  // A step's callback may have killed this tween during ShowRound, and then completed is not
  // called. finished is set before the call, so the callback already finds the tween inactive.
  if (!isOver || !IsLive()) return;
  finished = true;
  if (completed) completed();
}

void TweenState::ShowRound(float time) {
  if (apply) {
    const float t = time >= duration ? 1 : time / duration;
    // Odd rounds of a yoyo run backwards. With two loops the last round is 1, so at t = 1 the
    // progress is 1 - 1 = 0, back at the starting value.
    const float at = loop == Tween::Loop::Yoyo && round % 2 == 1 ? 1 - t : t;
    apply(overshoot ? Eased(ease, at, *overshoot) : Eased(ease, at));
  }
  // Goes by index and asks IsLive each time, because a step's callback may add steps or kill the
  // sequence.
  for (std::size_t i = 0; i < steps.size() && IsLive(); ++i) steps[i].tween->Seek(time - steps[i].at);
}

// Leaves killed alone, so a killed step stays out of later rounds.
void TweenState::Rewind() {
  finished = false;
  round = 0;
  for (const Step& step : steps) step.tween->Rewind();
}

Tween Tween::SetEase(Ease ease) const {
  IfAlive(state, [&](TweenState& tween) {
    tween.ease = ease;
    tween.overshoot.reset();
  });
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  IfAlive(state, [&](TweenState& tween) {
    tween.ease = ease;
    tween.overshoot = overshoot;
  });
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  IfAlive(state, [&](TweenState& tween) { tween.delay = seconds; });
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  IfAlive(state, [&](TweenState& tween) {
    tween.loops = count;
    tween.loop = loop;
  });
  return *this;
}

Tween Tween::IgnoreTimeScale() const {
  IfAlive(state, [](TweenState& tween) { tween.ignoresTimeScale = true; });
  return *this;
}

Tween Tween::OnTheBeat() const {
  IfAlive(state, [](TweenState& tween) { tween.shownBeat = DecorationTime(); });
  return *this;
}

Tween Tween::OnComplete(const base::Tracked* owner, std::function<void()> action) const {
  IfAlive(state, [&](TweenState& tween) {
    // Keeps the anchor and not the owner pointer, so that the owner may be destroyed before the
    // tween ends. Only one action is held: a second call replaces the first.
    tween.completed = [anchor = owner ? owner->GetAnchor() : nullptr, action = std::move(action)] {
      if (!anchor || anchor->target) action();
    };
  });
  return *this;
}

bool Tween::IsActive() const {
  const auto tween = state.lock();
  return tween && tween->IsLive();
}

void Tween::Kill() const {
  IfAlive(state, [](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const {
  IfAlive(state, [](TweenState& tween) {
    // An endless tween is cut to one round, since Seek would find no end for it otherwise.
    tween.loops = std::max(tween.loops, 1);
    tween.Seek(kPastTheEnd);
  });
}

Wait Tween::operator co_await() const {
  // A kill or the loss of the owner ends the wait too, not only completion.
  return {Wait::Phase::Update, [tween = *this] { return !tween.IsActive(); }};
}

Sequence::Sequence(const base::Tracked* owner) : Tween(Start(owner, 0, {})) {}

Sequence Sequence::Append(const Tween& tween) const {
  // After steps of 0.2 s and 0.3 s, the next one starts at 0.5, and a Join after it also starts at
  // 0.5.
  IfAlive(state, [](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
  return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Append(TweenNumber(nullptr, 0, 1, seconds, [](float) {}));
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
  // A tween of 0 s is over as soon as the sequence reaches it, so the action runs then and the
  // sequence grows no longer.
  return Append(TweenNumber(nullptr, 0, 1, 0, [](float) {}).OnComplete(nullptr, std::move(action)));
}

Sequence Sequence::Join(const Tween& tween) const {
  IfAlive(state, [&](TweenState& sequence) { Insert(sequence.lastAppendedAt, tween); });
  return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  const auto sequence = state.lock();
  if (const auto step = tween.state.lock(); step && sequence) {
    // From here on AdvanceTweens leaves the step to its sequence. The span is read now, so delay
    // and loops have to be set before the tween is added: two loops of 0.2 s with a delay of 0.1
    // s, inserted at 0.5, end at 1.0.
    step->inSequence = true;
    sequence->steps.push_back({at, step});
    sequence->duration = std::max(sequence->duration, at + step->Span());
  }
  return *this;
}

Tween TweenNumber(const base::Tracked* owner, float from, float to, float seconds,
                  std::function<void(float)> apply) {
  return Tween(Start(owner, seconds, [=]() -> TweenState::Apply {
    return [=](float progress) { apply(progress == 1 ? to : Mix(from, to, progress)); };
  }));
}

Tween FadeTo(const Widget& widget, float alpha, float seconds) {
  return Change(widget, &Widget::Alpha, &Widget::SetAlpha, alpha, seconds);
}
Tween ScaleTo(const Widget& widget, float scale, float seconds) {
  return ScaleTo(widget, Vec2(scale), seconds);
}
Tween ScaleTo(const Widget& widget, Vec2 scale, float seconds) {
  return Change<Widget, Vec2>(widget, &Widget::Scale, &Widget::SetScale, scale, seconds);
}
Tween RotateTo(const Widget& widget, float degrees, float seconds) {
  return Change(widget, &Widget::Rotation, &Widget::SetRotation, degrees, seconds);
}
Tween OffsetTo(const Widget& widget, Vec2 offset, float seconds) {
  return Change(widget, &Widget::Offset, &Widget::SetOffset, offset, seconds);
}
Tween MoveTo(const Widget& widget, Vec2 position, float seconds) {
  return Change(widget, &Widget::Position, &Widget::SetPosition, position, seconds);
}
Tween LocalMoveTo(const Widget& widget, Vec2 position, float seconds) {
  return Change(widget, &Widget::LocalPosition, &Widget::SetLocalPosition, position, seconds);
}
Tween ColorTo(const Graphic& graphic, Color color, float seconds) {
  return Change(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}
Tween FillTo(const Image& image, float amount, float seconds) {
  return Change(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}
Tween ValueTo(const Slider& slider, float value, float seconds) {
  return Change(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween MoveTo(const Node& node, Vec3 position, float seconds) {
  return Change(node, &Node::Position, &Node::SetPosition, position, seconds);
}
Tween LocalMoveTo(const Node& node, Vec3 position, float seconds) {
  return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}
Tween RotateTo(const Node& node, Quat rotation, float seconds) {
  return Change(node, &Node::Rotation, &Node::SetRotation, rotation, seconds);
}
Tween ScaleTo(const Node& node, Vec3 scale, float seconds) {
  return Change(node, &Node::Scale, &Node::SetScale, scale, seconds);
}

void KillTweens(const Object& target) {
  for (const auto& tween : tweens) {
    // Comparing anchors finds the tweens started with this object as owner, steps of sequences
    // included. They are only marked, so this can be called from a tween's callback while the list
    // is being walked.
    if (target && tween->owner == target.GetTracked()->GetAnchor()) tween->killed = true;
  }
}

void internal::AdvanceTweens() {
  // The count is taken first, so tweens that a callback starts wait for the next call. The
  // reference below is to the state and not to its list entry, so it holds when the list grows.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.inSequence) continue;
    tween.elapsed += tween.ignoresTimeScale ? UnscaledDeltaTime() : DeltaTime();
    // Between two beats, a tween on the beat only gathers its time.
    if (tween.shownBeat) {
      const double beat = DecorationTime();
      if (std::exchange(*tween.shownBeat, beat) == beat) continue;
    }
    try {
      tween.Seek(tween.elapsed);
    } catch (const std::exception& error) {
      // A tween that throws is ended, so it cannot fail again every frame, and the rest still
      // advance.
      tween.killed = true;
      base::log::Write(base::log::Level::Fault, fmt::format("A tween: {}", error.what()));
    }
  }
}

void internal::DropTweens(Drop which) {
  // A step stays listed, for KillTweens to find, as long as its sequence holds it too.
  std::erase_if(tweens, [which](const auto& tween) {
    return which == Drop::All || (tween->inSequence ? tween.use_count() == 1 : !tween->IsLive());
  });
}

}  // namespace engine
