/*
 * Drives real popups in a running game scene and checks what is visible, what can be tapped and
 * how strongly the backdrop dims. Each test opens popups through the shared DependencyManager and
 * lets game time pass, because opening, closing and fading take time to settle. It then looks at
 * widgets by name through the driver. The handle returned for a popup doubles as a liveness check:
 * it turns false once the popup is gone.
 */
#include <gmock/gmock.h>

#include "engine/assets/localisation.h"
#include "support/game/game_driver.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"

namespace {

using UI::DependencyManager;

// Half way across but close to one edge, so a tap here misses the popup, while {0.5, 0.5} lands on
// it.
constexpr Vec2 kBesideThePopup{0.5f, 0.05f};

class PopupStack : public testing::Test {
 protected:
  // The tests use DependencyManager::instance straight away, so the scene gets two frames first.
  PopupStack() { game.Frames(2); }

  engine::Object Open(std::string_view heading, bool canClose) {
    const engine::Object popup =
        DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(), canClose);
    // The callback holds its own copy of the handle, so it outlives this call and closes this very
    // popup, wherever it sits in the stack.
    GenericPopupManager::PopupBasicBuilder(popup).SetHeading(heading).SetSingleLongButton(
        "Done", ButtonState::GREEN, [popup] { DependencyManager::instance->ClosePopup(popup); });
    return popup;
  }

  // Looks the backdrop up anew on each call, so a test that must follow one particular backdrop
  // keeps the widget instead.
  float Dim() const { return game.Find("backdrop").Property("dim"); }

  GameDriver game{{.scene = "popups"}};
};

TEST_F(PopupStack, ATapBesideClosesOnlyTheTopOneAndOnlyIfItMay) {
  const engine::Object lower = Open("Lower", false);
  const engine::Object upper = Open("Upper", true);
  game.Wait(0.5f);
  // A tap on the popup itself is not a tap beside it, so the upper one stays although it may be
  // closed.
  game.TapAt({0.5f, 0.5f});
  game.Wait(0.5f);
  EXPECT_TRUE(upper);

  game.TapAt(kBesideThePopup);
  game.Wait(0.5f);
  EXPECT_FALSE(upper);
  // The lower popup was opened with canClose false, so the tap that closed the upper one leaves it
  // standing.
  game.TapAt(kBesideThePopup);
  game.Wait(0.5f);
  EXPECT_TRUE(lower);

  // canClose governs taps beside the popup, not its button. With the last popup closed, the
  // backdrop has to go within a second.
  game.Tap("leftButton");
  game.WaitUntilGone("backdrop", 1);
}

TEST_F(PopupStack, ClosingTheLowerOneLeavesTheUpperOneInReach) {
  const engine::Object lower = Open("Lower", true);
  Open("Upper", true);
  // Closes by handle from underneath the top popup. The upper one must keep both its texts and its
  // input.
  DependencyManager::instance->ClosePopup(lower);
  game.Wait(0.5f);
  EXPECT_THAT(game.VisibleTexts(), testing::UnorderedElementsAre("Upper", "Done"));
  EXPECT_TRUE(game.CanTap("leftButton"));
}

// One popup over another reads as its own layer: the one beneath is out of sight until the top one goes.
TEST_F(PopupStack, APopupOverAnotherReplacesItUntilItCloses) {
  Open("Lower", true);
  game.Wait(0.5f);
  Open("Upper", true);
  game.Wait(0.5f);
  EXPECT_THAT(game.VisibleTexts(), testing::UnorderedElementsAre("Upper", "Done"));
  DependencyManager::instance->ClosePopup();
  game.Wait(0.5f);
  EXPECT_THAT(game.VisibleTexts(), testing::UnorderedElementsAre("Lower", "Done"));
  EXPECT_TRUE(game.CanTap("leftButton"));
}

// The upper popup's backdrop dims the lower one until the upper one has shrunk away, and only then clears.
TEST_F(PopupStack, ABackdropClearsOnceItsPopupHasGone) {
  Open("Lower", true);
  game.Wait(0.5f);
  // Measured with one popup open, as the level to which the dimming must return at the end.
  const float rootDim = Dim();
  const engine::Object upper = Open("Upper", true);
  game.Wait(0.5f);
  const engine::Widget backdrop = game.Find("backdrop");
  const float dim = backdrop.Property("dim");
  ASSERT_NEAR(dim, 0.6f, 0.01f);

  DependencyManager::instance->ClosePopup();
  // Stops at the moment the popup object disappears. The dim level must then still be within 0.05
  // of its full 0.6, which shows that clearing did not start alongside the shrinking.
  game.WaitUntil([&] { return !upper; });
  EXPECT_NEAR(static_cast<float>(backdrop.Property("dim")), dim, 0.05f);
  game.WaitUntil([&] { return !backdrop; }, 0.3f);
  EXPECT_EQ(Dim(), rootDim);
}

TEST_F(PopupStack, OneOpenedWhileTheRootFadesOutStaysAtTheFullDimLevel) {
  const engine::Object first = Open("First", true);
  game.Wait(0.5f);
  const float fullDim = Dim();
  DependencyManager::instance->ClosePopup();
  // Catches the root backdrop in mid-fade: the popup has gone and less than half of the dimming is
  // left.
  game.WaitUntil([&] { return !first && Dim() < fullDim / 2; });
  Open("Second", true);
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("leftButton"));
  // Compared exactly, since a fade still running from the first popup would pull the level below
  // full.
  EXPECT_EQ(Dim(), fullDim);
}

TEST_F(PopupStack, AToastReplacesTheLastAndOnlyAMessageFades) {
  DependencyManager::instance->ShowToast("First", 0);
  game.Wait(0.5f);
  DependencyManager::instance->ShowFadingFeedback(
      {.animText = "Checking", .isAnimating = true, .isFading = false});
  // With isFading false the text is still there after 3.2 seconds, its animation having added two
  // dots by then.
  game.Wait(3.2f);
  EXPECT_EQ(game.TextOf("toast"), "Checking..");
  DependencyManager::instance->ShowToast("Done");
  // No time passes between the call and this check, so the new text must replace the old one at
  // once.
  EXPECT_EQ(game.TextOf("toast"), "Done");
  game.WaitUntilGone("toast", 2.1f);
}

using PopupStackTour = PopupStack;

TEST_F(PopupStackTour, TheAttributePopupShowsWhatItIsGivenAndLocksAGreyButton) {
  // Both start out empty and are filled in by the builder chain, which must therefore run before
  // compare is dereferenced below.
  engine::Slider power;
  engine::Ref<HoldButton> compare;
  GenericPopupManager::AttributePopupBuilder(
      DependencyManager::instance->OpenPopup(GenericPopupManager::GetAttributePopup(), true))
      .SetTitle(engine::Localise("Ball_777v4volt8q3hwk"))
      .SetSubHeading(engine::Localise("Equipped"), AttributeCardPopupBuilder::SubHeadingStyle::ORANGE)
      .SetPower(power)
      .CompareAttribute(compare)
      .SetLeftButton(engine::Localise("Equip"), ButtonState::GREEN, {})
      .SetRightButton(engine::Localise("Upgrade"), ButtonState::GREY, {});
  // One tap must raise both events, press before release, which gives exactly "down up".
  std::string heard;
  compare->OnPointerDownEvent.Add(compare.Get(), [&] { heard += "down "; });
  compare->OnPointerUpEvent.Add(compare.Get(), [&] { heard += "up"; });
  game.Wait(0.5f);
  game.Screenshot("popups_attributes");
  game.Tap("compareButton");
  EXPECT_EQ(heard, "down up");
  EXPECT_TRUE(power.IsActiveInHierarchy() && game.Shows(engine::Localise("Equipped")) &&
              game.CanTap("leftButton"));
  EXPECT_FALSE(game.CanTap("rightButton"));
}

}  // namespace
