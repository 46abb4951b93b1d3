/*
 * Checks that a caption is enabled exactly while the face it is tied to is, stepping one frame
 * after a change so the component can react.
 */
#include <gtest/gtest.h>

#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "support/GameFixture.h"
#include "ui/CaptionFollowsFace.h"

namespace {

class CaptionFollowsFaceTest : public GameFixture {};

TEST_F(CaptionFollowsFaceTest, TheCaptionShowsOnlyWhileItsFaceDoes) {
    lf::GameObject& button = engine().CreateObject("Button");
    auto& face = button.AddComponent<lf::UiRawImage>();
    lf::GameObject& label = engine().CreateObject("Label", &button.transform());
    auto& caption = label.AddComponent<lf::UiText>();
    label.AddComponent<CaptionFollowsFace>().face = face;
    for (bool shown : {false, true, false}) {
        face.SetEnabled(shown);
        engine().Step();
        EXPECT_EQ(caption.enabled(), shown);
    }
    // The component still points at the face here, so the next frame has to cope with a target
    // that is gone.
    engine().Destroy(face);
    engine().Step();
    EXPECT_FALSE(caption.enabled()) << "no face, no caption";
}

}  // namespace
