/*
 * Lays out the help scene at each window shape and compares the lines drawn with the lines
 * written, checking too that each text stays within its card.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gui/UiText.h"
#include "support/GameFixture.h"
#include "support/ScreenLayout.h"

namespace {

using namespace screen_layout;

class MenuScenesTest : public GameFixture {};

// The help page's lines break where its phrases do, never inside one, at every window shape.
TEST_F(MenuScenesTest, HelpLinesBreakOnlyBetweenPhrases) {
    for (const Window& w : kWindows) {
        // Set before the launch, so the scene starts at this window's size.
        engine().screen() = {w.width, w.height, 96};
        LaunchInto("HelpScene");
        LayOut(engine());
        for (const char* step : {"AIMText", "FIREText", "SURVIVEText"}) {
            auto* text = FindPath(engine(), std::string("HelpCanvas/") + step)->Find<lf::UiText>();
            // Two newlines in the text mean three lines; a phrase wrapped by a narrow box would
            // make a fourth and fail.
            EXPECT_EQ(text->block().lineCount(),
                      1 + std::count(text->text.begin(), text->text.end(), '\n'))
                << w.name << " " << step;
            EXPECT_TRUE(Within(TextBlockOf(engine(), std::string("HelpCanvas/") + step),
                               RectOf(engine(), "HelpCanvas/Card")))
                << w.name << " " << step;
        }
    }
}

}  // namespace
