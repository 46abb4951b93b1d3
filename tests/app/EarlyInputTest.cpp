#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

// Input in the launch's first frame starts the title screen's own scene change while the
// command line's scene is about to be entered: both loads must go through cleanly.
struct EarlyInputCase {
    const char* name;
    const char* script;
};

const EarlyInputCase kEarlyInput[] = {
    {"KeyInFrameOne", R"({"frames":[{"frame":1,"keys":["space"]}]})"},
    {"TapInFrameOne",
     R"({"frames":[{"frame":1,"touches":[{"id":0,"x":640,"y":360}]},{"frame":2}]})"},
    {"ClickInFrameTwo",
     R"({"frames":[{"frame":2,"pointer":{"x":640,"y":360,"buttons":[0]}},{"frame":3}]})"},
};

class EarlyInputTest : public testing::TestWithParam<EarlyInputCase> {};

TEST_P(EarlyInputTest, EntersTheLevelAndRunsOn) {
    lf::test::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    std::ofstream(dir / "input.json") << GetParam().script;
    RunResult run = RunLanefire("--headless --frames 60 --data-dir " + (dir / "data").string() +
                                " --input " + (dir / "input.json").string() +
                                " --scene Level_1 --dump " + (dir / "dump.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    if (std::filesystem::exists(dir / "dump.json")) {
        nlohmann::json dump = ReadJson(dir / "dump.json");
        EXPECT_EQ(dump["frame"], 60);
        EXPECT_EQ(dump["scene"], "Level_1");
    } else {
        ADD_FAILURE() << "no dump written";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, EarlyInputTest, testing::ValuesIn(kEarlyInput),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
