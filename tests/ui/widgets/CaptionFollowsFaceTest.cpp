/*
 * Checks that a caption's enabled state tracks that of the face it is tied to. Each change is made
 * on the face, and a frame is stepped before the caption is read.
 */
#include <gtest/gtest.h>

#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "support/GameFixture.h"
#include "ui/widgets/CaptionFollowsFace.h"

namespace {

class CaptionFollowsFaceTest : public GameFixture {};

TEST_F(CaptionFollowsFaceTest, TheCaptionShowsOnlyWhileItsFaceDoes) {
    lf::SceneObject& button = engine().CreateObject("Button");
    auto& face = button.Add<lf::UiRawImage>();
    lf::SceneObject& label = engine().CreateObject("Label", &button.transform());
    auto& caption = label.Add<lf::UiText>();
    label.Add<CaptionFollowsFace>().face = face;
    for (bool shown : {false, true, false}) {
        face.SetEnabled(shown);
        engine().Step();
        EXPECT_EQ(caption.enabled(), shown);
    }
    // Only the picture component goes; the label stays, so its caption must hide itself.
    engine().Destroy(face);
    engine().Step();
    EXPECT_FALSE(caption.enabled()) << "no face, no caption";
}

}  // namespace
