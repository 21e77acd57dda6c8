/*
 * Show starts from a clean pose, writes the wind's strength without its sign, and leaves the
 * direction to the mirrored arrow. One tween then carries both the pop in the middle and the move
 * to parkedOffset.
 */
#include "online_match/hud/wind_panel.h"

#include "engine/assets/localisation.h"

REGISTER_BEHAVIOUR(WindPanel);

void WindPanel::Reset() {
  // The tween goes first: one still running would overwrite the scale and offset set below.
  entrance.Kill();
  panel.SetScale(1);
  panel.SetOffset({});
}

void WindPanel::Show(float wind, bool isMyTurn) {
  Reset();
  panel.SetActive(wind != 0);
  data.SetText(fmt::format("<b>{}</b><br><color=#6FBBFF><size=30><b>{}</b><br><color=#308FE2><size=12>{}",
                           engine::Localise("WIND"),
                           engine::LocaliseDecimal(std::abs(wind), 1, base::Zeros::Drop),
                           engine::Localise("Speed_Unit")));

  // The keeper looks the other way down the pitch.
  const bool blowsRight = (wind > 0) == isMyTurn;
  // A wind of -3 on the opponent's turn makes both sides of the comparison false, so the arrow
  // stays unmirrored.
  arrow.SetScale({blowsRight ? 1 : -1, 1});
  arrow.SetSiblingIndex(blowsRight ? 1 : 0);

  panel.SetScale(0);
  entrance = engine::Sequence(this)
                 .Append(engine::ScaleTo(panel, 1.2f, 0.2f))
                 .Append(engine::ScaleTo(panel, 0.9f, 0.2f))
                 .Append(engine::ScaleTo(panel, 1, 0.1f))
                 .AppendInterval(0.2f)
                 .Append(engine::ScaleTo(panel, 0.7f, 0.3f))
                 .Join(engine::OffsetTo(panel, parkedOffset, 0.3f));
}
