#include <gmock/gmock.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "engine/animation/animator.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/sprite_painter.h"
#include "engine/canvas/text_block.h"
#include "engine/canvas/widgets.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scenes.h"
#include "support/game/game_driver.h"

namespace {

class Canvas : public testing::Test, public base::Tracked {
 protected:
  GameDriver game{{.scene = "workbench"}};
  engine::Object scene = game.WaitFor("Workbench");
  engine::Button button = game.Find("Button").As<engine::Button>();
};

TEST_F(Canvas, ATapReachesAButtonUnlessItIsCoveredOrNotInteractable) {
  int clicks = 0;
  button.OnClick().Add(this, [&] { ++clicks; });
  game.Tap("Workbench/Button");
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  game.TapAt(button.Position() / engine::CanvasSize());
  button.SetInteractable(true);
  scene.Property("cover").As<engine::Object>().SetActive(true);
  EXPECT_THROW(game.Tap("Button", 0.1f), std::runtime_error);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Canvas, TypingFillsTheFocusedField) {
  game.Tap("Input");
  game.Type("Zoë 七x");
  game.PressKey('\b');
  EXPECT_EQ(game.TextOf("Input"), "Zoë 七");
}

TEST_F(Canvas, PositionsRunUpwardsForWidgetsAndTouchesAlike) {
  EXPECT_EQ(button.Position(), Vec2(70, 844 - 40));
  button.SetPosition({200, 100});
  game.TouchDown(Vec2(200, 100) / engine::CanvasSize());
  const engine::Touch touch = engine::CurrentTouch().value();
  EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
  EXPECT_TRUE(touch.overControl && button.IsHeld());
  EXPECT_NEAR(glm::distance(engine::ScreenToCanvas(touch.position), Vec2(200, 100)), 0, 1);

  game.TouchUp({0.9f, 0.9f});
  EXPECT_EQ(engine::CurrentTouch().value().phase, engine::TouchPhase::Ended);
  game.Frames(1);
  EXPECT_FALSE(engine::CurrentTouch());
}

TEST_F(Canvas, NodesComposeInTheGamesAxes) {
  const engine::Node arm = scene.Property("arm");
  const engine::Node hand = scene.Property("hand");
  arm.SetPosition({0, 1, 5});
  hand.SetLocalPosition(kForward);
  arm.LookAt({9, 1, 5});
  EXPECT_NEAR(glm::distance(hand.Position(), Vec3(1, 1, 5)), 0, 1e-5);
  hand.Attach(scene);
  EXPECT_NEAR(glm::distance(hand.LocalPosition(), Vec3(1, 1, 5)), 0, 1e-5);
  EXPECT_NEAR(hand.EulerAngles().y, 90, 1e-3);
}

TEST_F(Canvas, AClipDrivesItsTracksAndRaisesEachCueOnceARound) {
  const auto animator = scene.Get<engine::Animator>();
  std::string heard;
  for (const std::string event : {"Began", "Arrived", "Blinked"}) {
    animator->On(event).Add(this, [&heard, event] { heard += event + " "; });
  }
  animator->SetTrigger("Go");
  game.Wait(0.5f);
  EXPECT_NEAR(button.Offset().y, -50, 0.1);
  game.Wait(1.4f);
  EXPECT_EQ(button.Offset().y, -100);
  EXPECT_FALSE(game.CanTap("Button"));
  EXPECT_EQ(heard, "Began Arrived Blinked Blinked ");
  EXPECT_THROW(animator->On("Never"), std::invalid_argument);
}

TEST_F(Canvas, ASkipRaisesEachCueThatItJumpsOverOnceAndNeverGoesBack) {
  const auto animator = scene.Get<engine::Animator>();
  std::string heard;
  for (const std::string event : {"Began", "Arrived"}) {
    animator->On(event).Add(this, [&heard, event] { heard += event + " "; });
  }
  animator->SetTrigger("Go");
  animator->SkipTo(0.6f);
  EXPECT_NEAR(button.Offset().y, -60, 0.1);
  animator->SkipTo(0.3f);
  EXPECT_NEAR(button.Offset().y, -60, 0.1);
  game.Frames(1);
  animator->SkipTo(0.9f);
  EXPECT_EQ(heard, "Began ");
  animator->SkipTo(1.2f);
  EXPECT_EQ(heard, "Began Arrived ");
  game.Wait(0.2f);
  EXPECT_EQ(heard, "Began Arrived ");
}

// Pictures painted side by side on workers, several of them from one drawing, come out as if painted one by
// one.
TEST(Sprites, PaintedOnWorkersTheyEqualThosePaintedAtOnce) {
  const GameDriver game({.scene = "empty"});
  using engine::internal::SpritePaint;
  const auto load = [](const char* key) { return engine::Picture::Load(key); };
  const std::vector<SpritePaint> paints = {
      {load("Sprites/logo"), {361, 241}},
      {load("Sprites/logo"), {181, 121}},
      {load("Sprites/logo"), {97, 97}, /*crop=*/true},
      {load("Sprites/Backgrounds/menu"), {391, 601}, /*crop=*/true},
      {load("Sprites/Backgrounds/menu"), {601, 901}, /*crop=*/true, /*cornerRadius=*/24},
      {load("Sprites/Backgrounds/stadium_blur"), {203, 301}, /*crop=*/true},
      {load("Sprites/Icons/coin"), {67, 67}, /*crop=*/false, /*cornerRadius=*/12},
  };
  for (const SpritePaint& paint : paints) {
    ASSERT_TRUE(paint.picture);
    engine::internal::sprite_painter::Prepare(paint);
    engine::internal::sprite_painter::Prepare(paint);
  }
  for (const SpritePaint& paint : paints) {
    SCOPED_TRACE(paint.Key().toStdString());
    const QImage painted = engine::internal::sprite_painter::Take(paint);
    EXPECT_EQ(painted.size(), paint.pixels);
    EXPECT_TRUE(painted == engine::internal::sprite_painter::PaintNow(paint));
    EXPECT_TRUE(painted == engine::internal::sprite_painter::Take(paint));
  }
}

// The pictures of a screen painted ahead are the very paints that its sprites ask for once it is drawn, and
// painting ahead what is already painted paints nothing. Headless, nothing is drawn, so this needs a window.
TEST(Sprites, APaintAheadIsTheOneThatTheScreenShows) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.scene = "empty", .hasWindow = true});
  game.Grab();
  using engine::Filling;
  using engine::internal::sprite_painter::PaintCount;
  const int before = PaintCount();
  engine::PaintAhead("Sprites/Backgrounds/menu", engine::CanvasSize(), Filling::Crop);
  engine::PaintAhead("Sprites/Backgrounds/menu", engine::CanvasSize(), Filling::Crop);
  engine::PaintAhead("Sprites/logo", {200, 320}, Filling::Fit);
  engine::PaintAhead("Sprites/NoSuchPicture", engine::CanvasSize(), Filling::Crop);
  game.WaitUntil([&] { return PaintCount() == before + 2; });

  engine::LoadScene("paint_ahead");
  const auto backdrop = game.WaitFor("backdrop");
  game.Grab();
  EXPECT_TRUE(game.IsShown("fitted"));
  EXPECT_EQ(PaintCount(), before + 2);

  // A picture that was not painted ahead is painted as the screen is drawn.
  backdrop.As<engine::Image>().SetPicture("Sprites/Backgrounds/stadium_blur");
  game.Frames(1);
  game.Grab();
  EXPECT_EQ(PaintCount(), before + 3);
}

TEST(RichText, TagsStyleTheirRunsClosedOrNot) {
  const auto runs = engine::ParseRichText("a<b><color=#ff0000>b</color><size=50%><allcaps>c<sprite=1>", 20);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(!runs[0].bold && runs[1].bold && runs[2].bold && runs[2].allCaps);
  EXPECT_EQ(runs[1].color, "#ff0000");
  EXPECT_EQ(runs[2].color, "");
  EXPECT_EQ(runs[2].size, 10);
  EXPECT_EQ(runs[3].sprite, 1);
}

TEST(RichText, WhatIsNoTagStaysText) {
  EXPECT_EQ(engine::PlainText("1 < 2 <b>x<br><what> </size><size=huge> <"), "1 < 2 x\n<what> <size=huge> <");
  EXPECT_EQ(engine::PlainText(engine::EscapeRichText("<b><lt><sprite=0>")), "<b><lt><sprite=0>");
}

// A label that wraps takes as many lines as show it largest, and breaks no word; one that does not wrap
// shrinks on its one line.
TEST(Labels, ShowALongWordAsLargeAsItsBoxAllows) {
  GameDriver game({.scene = "label_lab"});
  game.WaitFor("LabelLab");
  const auto scaleOf = [&](std::string_view name) {
    return game.Find(name).Property("shownScale").As<float>();
  };
  const auto oneLineScale = [&](std::string_view name) {
    return game.Find(name).Size().x / game.Find(name).Property("implicitWidth").As<float>();
  };
  EXPECT_FLOAT_EQ(scaleOf("tall"), 1);
  EXPECT_LT(oneLineScale("tall"), 1);
  EXPECT_GE(scaleOf("low"), oneLineScale("low") - 0.01f);
  EXPECT_LT(scaleOf("low"), 1);
  EXPECT_NEAR(scaleOf("single"), oneLineScale("single"), 0.01f);
  EXPECT_FLOAT_EQ(scaleOf("short"), 1);
  // It shrinks rather than break the word.
  EXPECT_NEAR(scaleOf("word"), oneLineScale("word"), 0.01f);
}

// The widest stretch of blank columns between the first ink and the last of a text drawn at `pixels` a unit.
int WidestGap(const std::string& text, const engine::internal::TextBlock::Style& style, qreal pixels) {
  engine::internal::TextBlock block(engine::ParseRichText(text, static_cast<float>(style.size)), style);
  block.BreakLines(1000);
  QImage image((block.Size() * pixels).toSize() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(4, 4);
    painter.scale(pixels, pixels);
    block.Draw(painter, Qt::white, 0);
  }
  const auto inked = [&](int x) {
    for (int y = 0; y < image.height(); ++y)
      if (qAlpha(image.pixel(x, y)) > 64) return true;
    return false;
  };
  int first = 0, last = image.width() - 1;
  while (first < last && !inked(first)) ++first;
  while (last > first && !inked(last)) --last;
  int widest = 0;
  for (int x = first, blank = 0; x <= last; ++x) widest = std::max(widest, blank = inked(x) ? 0 : blank + 1);
  return widest;
}

// French writes a narrow no-break space between the groups of a number's digits and before "!" or "?". In
// every weight of both faces it shows a clear gap, if a narrower one than a word space, and an outline, which
// grows every letter into the gaps beside it, leaves it so. League Spartan has no such space of its own.
TEST(Labels, ANarrowNoBreakSpaceShowsAGapInEveryWeightAndUnderAnOutline) {
  GameDriver game({.scene = "services"});
  constexpr qreal kPixels = 4;
  for (const char* family : {"League Spartan", "Noto Sans"}) {
    for (const int weight : {400, 600, 800, 900}) {
      for (const qreal outline : {0.0, 1.5, 3.0}) {
        const engine::internal::TextBlock::Style style{.family = family,
                                                       .size = 16,
                                                       .weight = weight,
                                                       .italic = false,
                                                       .caps = true,
                                                       .spacing = 0,
                                                       .lineHeight = 1.2,
                                                       .outline = outline};
        for (const auto& [spaced, narrow] :
             {std::pair("12 500", "12\u202F500"), {"JOUER !", "JOUER\u202F!"}}) {
          const int word = WidestGap(spaced, style, kPixels);
          const int shown = WidestGap(narrow, style, kPixels) - static_cast<int>(2 * outline * kPixels);
          EXPECT_GE(shown, word * 0.6) << family << ' ' << weight << ' ' << outline << ' ' << spaced;
          EXPECT_LT(shown, word) << family << ' ' << weight << ' ' << outline << ' ' << spaced;
        }
      }
    }
  }
}

}  // namespace
