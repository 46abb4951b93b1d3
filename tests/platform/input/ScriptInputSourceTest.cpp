/*
 * Checks input replayed from a JSON script. Text is parsed into a source, the source is installed
 * as the engine's Input, and each engine step applies the entry for that frame, if there is one.
 * An entry describes the whole held state, which lasts until the next entry, so presses, releases
 * and touch phases follow from comparing entries. Other tests feed in malformed text and
 * unsuitable files and look for messages that name the place of the mistake.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptInputSource.h"
#include "support/ScratchDir.h"

using namespace lf;

namespace {

// One row of a touch timeline. With a finger id of -1 the remaining fields are ignored and may be
// left empty.
struct Expected {
    std::int64_t frame;
    int fingerId;  // -1: no touch at all this frame
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

// Builds an engine that replays the given script. A script that doesn't parse is recorded as a
// test failure, with the parser's message, and the engine is then built without the scripted
// source. The message is read only in that failing case, because the assertion evaluates its
// streamed text only when it fails.
std::unique_ptr<Engine> EngineWithScript(std::string_view text) {
    auto source = ScriptInputSource::FromText(text);
    EXPECT_TRUE(source) << source.error().message;
    Services services;
    if (source) services.Provide<Input>(std::move(source).value());
    return std::make_unique<Engine>(std::move(services));
}

// Steps the engine up to each row's frame and compares one finger. Rows must be in frame order,
// since the engine can't go back; several rows may share a frame to check several fingers. Frames
// between rows are stepped through unchecked. A missing finger ends this helper, but the calling
// test carries on.
void ExpectTouches(Engine& engine, const std::vector<Expected>& frames) {
    for (const Expected& e : frames) {
        while (engine.time().frameCount() < e.frame) engine.Step();
        const Input& input = engine.Get<Input>();
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        if (e.fingerId < 0) {
            EXPECT_EQ(input.touchCount(), 0);
            continue;
        }
        const Touch* found = nullptr;
        // The search is by finger id because a touch's index changes when an earlier finger leaves
        // the list.
        for (const Touch& t : input.touches())
            if (t.fingerId == e.fingerId) found = &t;
        ASSERT_NE(found, nullptr) << "finger " << e.fingerId;
        EXPECT_EQ(found->phase, e.phase);
        EXPECT_EQ(found->position, e.position);
        EXPECT_EQ(found->deltaPosition, e.delta);
    }
}

TEST(ScriptInputSourceTest, TouchGoesThroughItsPhasesAndIsRemovedAfterEnding) {
    auto engine = EngineWithScript(R"({"frames":[
        {"frame":2,"touches":[{"id":0,"x":100,"y":100}]},
        {"frame":4,"touches":[{"id":0,"x":150,"y":120}]},
        {"frame":7}
    ]})");
    // Frame 3 has no entry, so the touch from frame 2 persists as Stationary. At frame 4 the delta
    // is (150 - 100, 120 - 100) = (50, 20). The entry at frame 7 lists no touches, which lifts the
    // finger where it last was; frame 8 no longer has it. The row for frame 12 makes sure that it
    // stays gone.
    ExpectTouches(*engine, {
                               {1, -1, {}, {}, {}},
                               {2, 0, TouchPhase::Began, {100, 100}, {0, 0}},
                               {3, 0, TouchPhase::Stationary, {100, 100}, {0, 0}},
                               {4, 0, TouchPhase::Moved, {150, 120}, {50, 20}},
                               {5, 0, TouchPhase::Stationary, {150, 120}, {0, 0}},
                               {6, 0, TouchPhase::Stationary, {150, 120}, {0, 0}},
                               {7, 0, TouchPhase::Ended, {150, 120}, {0, 0}},
                               {8, -1, {}, {}, {}},
                               {12, -1, {}, {}, {}},
                           });
    EXPECT_EQ(engine->Get<Input>().GetTouch(0).fingerId, -1);
}

TEST(ScriptInputSourceTest, TwoFingersLiveAndEndIndependently) {
    auto engine = EngineWithScript(R"({"frames":[
        {"frame":1,"touches":[{"id":0,"x":10,"y":10}]},
        {"frame":2,"touches":[{"id":0,"x":10,"y":10},{"id":1,"x":500,"y":300}]},
        {"frame":3,"touches":[{"id":1,"x":520,"y":300}]},
        {"frame":4,"touches":[{"id":1,"x":520,"y":300,"phase":"canceled"}]}
    ]})");
    // The engine is already at frame 2 when the table below starts, so its first row is checked
    // without another step.
    engine->StepFrames(2);
    ASSERT_EQ(engine->Get<Input>().touchCount(), 2);
    EXPECT_EQ(engine->Get<Input>().GetTouch(1).phase, TouchPhase::Began);
    // Finger 0 is repeated at the same place in frame 2, hence Stationary, and left out in frame
    // 3, hence Ended. Finger 1 moves by 520 - 500 = 20 in that same frame. Its explicit "canceled"
    // in frame 4 replaces the usual Ended, and it is gone in frame 5 without needing another
    // entry.
    ExpectTouches(*engine, {
                               {2, 0, TouchPhase::Stationary, {10, 10}, {0, 0}},
                               {3, 0, TouchPhase::Ended, {10, 10}, {0, 0}},
                               {3, 1, TouchPhase::Moved, {520, 300}, {20, 0}},
                               {4, 1, TouchPhase::Canceled, {520, 300}, {0, 0}},
                               {5, -1, {}, {}, {}},
                           });
}

TEST(ScriptInputSourceTest, ExplicitPhasesOverrideWhatMovementSays) {
    auto engine = EngineWithScript(R"({"frames":[
        {"frame":1,"touches":[{"id":2,"x":10,"y":10,"phase":"ended"}]},
        {"frame":5,"touches":[{"id":2,"x":40,"y":40}]},
        {"frame":6,"touches":[{"id":2,"x":40,"y":40,"phase":"moved"}]},
        {"frame":7,"touches":[{"id":2,"x":40,"y":40}]}
    ]})");
    // At frame 5 id 2 begins afresh: the earlier touch is over, so the delta is zero and not the
    // distance from (10, 10). At frame 6 the script says "moved" although the position is the
    // same, so the phase changes while the delta stays zero. Without a phase, frame 7 falls back
    // to Stationary.
    ExpectTouches(*engine, {
                               // A tap inside one frame still begins, then ends a frame later.
                               {1, 2, TouchPhase::Began, {10, 10}, {0, 0}},
                               {2, 2, TouchPhase::Ended, {10, 10}, {0, 0}},
                               {3, -1, {}, {}, {}},
                               {5, 2, TouchPhase::Began, {40, 40}, {0, 0}},
                               {6, 2, TouchPhase::Moved, {40, 40}, {0, 0}},
                               {7, 2, TouchPhase::Stationary, {40, 40}, {0, 0}},
                           });
}

TEST(ScriptInputSourceTest, PointerButtonsKeysScrollAndQuitReplay) {
    auto engine = EngineWithScript(R"({"frames":[
        {"frame":2,"pointer":{"x":640,"y":100,"buttons":[0]},"keys":["space", 100]},
        {"frame":3,"pointer":{"x":650,"y":100,"buttons":[0]},"scroll":2},
        {"frame":4,"keys":["space"]},
        {"frame":6,"quit":true}
    ]})");
    // The engine's Input is the script source itself, so this reference serves both the ordinary
    // queries and the cast further down.
    Input& input = engine->Get<Input>();
    engine->StepFrames(2);
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.GetKeyDown("space"));
    // Keys can be given by name or by number: 100 in the script is the key code of "d".
    EXPECT_TRUE(input.GetKeyDown("d"));
    EXPECT_EQ(input.mousePosition(), glm::vec2(640, 100));
    EXPECT_EQ(input.touchCount(), 0);  // a scripted pointer is not a finger
    engine->Step();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButtonDown("Fire1"));
    EXPECT_EQ(input.GetAxis("Mouse X"), 10.0f);
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0, 2));
    // Each entry is the whole state: keys it doesn't list are up.
    EXPECT_TRUE(input.GetKeyUp("d"));
    EXPECT_TRUE(input.GetKeyUp("space"));
    // The entry at frame 4 has no pointer, which releases the mouse button but leaves the position
    // alone. It lists "space" again after an entry without it, so that counts as a new press.
    // Scroll belongs to its own entry and drops back to zero.
    engine->Step();
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_TRUE(input.GetKeyDown("space"));
    EXPECT_FALSE(input.GetKey("d"));
    EXPECT_EQ(input.mousePosition(), glm::vec2(650, 100));  // the pointer stays put
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0));
    EXPECT_FALSE(engine->quitRequested());
    auto* script = dynamic_cast<ScriptInputSource*>(&input);
    ASSERT_NE(script, nullptr);
    // The quit entry at frame 6 is still to come, so the script isn't finished after frame 4.
    EXPECT_FALSE(script->finished());
    // A hundred frames are requested, but the quit at frame 6 stops the run there, as the frame
    // count confirms.
    engine->StepFrames(100);
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_TRUE(script->finished());
    EXPECT_EQ(engine->time().frameCount(), 6);
}

TEST(ScriptInputSourceTest, MalformedScriptsSayWhatIsWrong) {
    // A broken script and a piece of text that its error must contain. Matching a part leaves the
    // rest of the wording free to change.
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The cases run from broken JSON, located by line, to wrong fields, located by a path such as
    // frames[1] (frame 3).touches[0].x. The number cases sit at type limits. 1e400 overflows a
    // double while parsing; 1e39 fits a double but not a float. 2147483648 is one above the
    // largest 32-bit int. Cut to 32 bits, 4294967296 would become finger 0 and 4294967328 would
    // become 32, the space key. 18446744073709551615 would turn into -1 as a signed 64-bit number.
    // Each must be refused, not wrapped.
    const std::vector<Case> cases{
        {"{\"frames\":[\n  {\"frame\":1,\n   \"touches\":[}\n]}", "line 3"},
        {"", "line 1"},
        {"[]", "script: must be an object"},
        {"{}", "'frames' is missing"},
        {"{\"frames\":{}}", "frames: must be a list"},
        {"{\"frames\":[{\"touches\":[]}]}", "frames[0]: 'frame' is missing"},
        {"{\"frames\":[{\"frame\":-1}]}", "frames[0].frame: must be at least 0"},
        {"{\"frames\":[{\"frame\":2.5}]}", "frames[0].frame: must be a whole number"},
        {"{\"frames\":[{\"frame\":5},{\"frame\":5}]}", "frames[1].frame: frame 5 must come after"},
        {"{\"frames\":[{\"frame\":1,\"tuoches\":[]}]}", "unknown field 'tuoches'"},
        {"{\"frames\":[{\"frame\":1},{\"frame\":3,\"touches\":[{\"id\":0,\"x\":\"left\",\"y\":1}]}]"
         "}",
         "frames[1] (frame 3).touches[0].x: must be a number"},
        {"{\"frames\":[{\"frame\":1,\"touches\":[{\"id\":0,\"x\":1}]}]}",
         "touches[0]: 'y' is missing"},
        {"{\"frames\":[{\"frame\":1,\"touches\":[{\"id\":0,\"x\":1,\"y\":1,\"phase\":\"lifted\"}]}]"
         "}",
         "touches[0].phase: must be one of"},
        {"{\"frames\":[{\"frame\":1,\"touches\":[{\"id\":0,\"x\":1,\"y\":1},{\"id\":0,\"x\":2,"
         "\"y\":2}]}]}",
         "touches[1].id: finger 0 is listed twice"},
        {"{\"frames\":[{\"frame\":1,\"keys\":[\"hyperdrive\"]}]}",
         "keys[0]: 'hyperdrive' is not a key name"},
        {"{\"frames\":[{\"frame\":1,\"pointer\":{\"x\":1,\"y\":1,\"buttons\":[7]}}]}",
         "pointer.buttons[0]: must be a mouse button"},
        {"{\"frames\":[{\"frame\":1,\"quit\":\"yes\"}]}", "quit: must be true or false"},
        {"{\"frames\":[{\"frame\":1,\"pad\":{\"buttons\":[\"z\"]}}]}",
         "pad.buttons[0]: must be a pad button"},
        {"{\"frames\":[{\"frame\":1,\"pad\":{\"axes\":{\"left z\":1}}}]}",
         "pad.axes.left z: is not a pad axis"},
        {"{\"frames\":[{\"frame\":1,\"pad\":{\"axes\":{\"right trigger\":-1}}}]}",
         "pad.axes.right trigger: must be from 0 to 1"},
        {"{\"frames\":[{\"frame\":1,\"pad\":{\"axes\":{\"left x\":2}}}]}",
         "pad.axes.left x: must be from -1 to 1"},
        // Numbers no field can hold.
        {"{\"frames\":[{\"frame\":1e400}]}", "number overflow"},
        {"{\"frames\":[{\"frame\":1,\"touches\":[{\"id\":0,\"x\":1e400,\"y\":1}]}]}",
         "number overflow"},
        {"{\"frames\":[{\"frame\":1,\"touches\":[{\"id\":0,\"x\":1e39,\"y\":1}]}]}",
         "touches[0].x: must be a number between"},
        {"{\"frames\":[{\"frame\":1,\"pointer\":{\"x\":1,\"y\":-1e39}}]}",
         "pointer.y: must be a number between"},
        {"{\"frames\":[{\"frame\":1,\"scroll\":1e39}]}", "scroll: must be a number between"},
        {"{\"frames\":[{\"frame\":1,\"touches\":[{\"id\":2147483648,\"x\":1,\"y\":1}]}]}",
         "touches[0].id: must be at most 2147483647"},
        {"{\"frames\":[{\"frame\":1,\"touches\":[{\"id\":4294967296,\"x\":1,\"y\":1}]}]}",
         "touches[0].id: must be at most 2147483647"},
        {"{\"frames\":[{\"frame\":1,\"keys\":[4294967328]}]}", "keys[0]: must be at most"},
        {"{\"frames\":[{\"frame\":1,\"keys\":[-2147483649]}]}", "keys[0]: must be at least"},
        {"{\"frames\":[{\"frame\":18446744073709551615}]}", "frames[0].frame: must be at most"},
        // A field given twice would otherwise lose one of its values without a word.
        {"{\"frames\":[{\"frame\":1,\"frame\":2}]}", "field 'frame' is given twice"},
    };
    for (const Case& c : cases) {
        auto source = ScriptInputSource::FromText(c.text);
        // A script that is wrongly accepted has no error to read, so the test stops here instead
        // of going on.
        ASSERT_FALSE(source) << c.text;
        const std::string& error = source.error().message;
        EXPECT_NE(error.find(c.mentions), std::string::npos)
            << "script: " << c.text << "\nerror: " << error << "\nexpected: " << c.mentions;
    }
}

TEST(ScriptInputSourceTest, PadButtonsAndAxesReplayAsHeldUntilTheNextEntry) {
    auto engine = EngineWithScript(R"({"frames":[
        {"frame":2,"pad":{"buttons":["a","dpad left"],"axes":{"left x":-1,"right trigger":1}}},
        {"frame":4,"pad":{"buttons":["dpad left"]}},
        {"frame":6}]})");
    const Input& in = engine->Get<Input>();
    // Frame 1 comes before the first entry, so nothing has reported a pad yet.
    engine->Step();
    EXPECT_FALSE(in.padConnected()) << "no pad before the script lists one";
    engine->Step();
    EXPECT_TRUE(in.padConnected());
    EXPECT_TRUE(in.GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(in.GetPadButtonDown(PadButton::DpadLeft));
    EXPECT_EQ(in.GetPadAxis(PadAxis::LeftX), -1);
    EXPECT_EQ(in.GetPadAxis(PadAxis::RightTrigger), 1);
    // Frame 3 has no entry; the buttons from frame 2 must still be held.
    engine->Step();
    EXPECT_TRUE(in.GetPadButton(PadButton::A));
    // This entry lists only "dpad left". A is released because it is missing, and the right
    // trigger returns to 0 because the entry has no axes.
    engine->Step();  // frame 4
    EXPECT_TRUE(in.GetPadButtonUp(PadButton::A));
    EXPECT_TRUE(in.GetPadButton(PadButton::DpadLeft));
    EXPECT_EQ(in.GetPadAxis(PadAxis::RightTrigger), 0) << "an unlisted axis rests";
    engine->Step();
    // Frame 6 has an entry without a pad. That releases the last button, yet the pad stays
    // connected: leaving it out means nothing is held, not that it was unplugged.
    engine->Step();  // frame 6
    EXPECT_TRUE(in.GetPadButtonUp(PadButton::DpadLeft));
    EXPECT_TRUE(in.padConnected());
}

TEST(ScriptInputSourceTest, LoadsFromAFileAndNamesTheFileInErrors) {
    test::ScratchDir dir;
    const std::string path = (dir / "input-script-test.json").string();
    {
        // The inner scope closes the stream, which flushes the text to disk before the file is
        // loaded. The script's top-level "comment" field must be accepted, unlike an unknown field
        // in an entry.
        std::ofstream out(path);
        out << R"({"comment":"one tap","frames":[{"frame":1,"touches":[{"id":0,"x":1,"y":2}]}]})";
    }
    auto source = ScriptInputSource::Load(path);
    ASSERT_TRUE(source) << source.error().message;
    EXPECT_EQ((*source)->script().entries.size(), 1u);
    {
        std::ofstream out(path);
        // Opening the stream again replaces the old content. The trailing comma isn't valid JSON,
        // so the error must give both the path and the line.
        out << "{\"frames\":[{\"frame\":1,}]}";
    }
    auto broken = ScriptInputSource::Load(path);
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().message.find(path), std::string::npos) << broken.error().message;
    EXPECT_NE(broken.error().message.find("line 1"), std::string::npos) << broken.error().message;
    // With the file removed, the same path now tests the failure to open it.
    std::filesystem::remove(path);
    auto missing = ScriptInputSource::Load(path);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("can't open"), std::string::npos);
}

// Only a regular file of bounded size is read: a device or a pipe would hang the run or fill
// its memory.
TEST(ScriptInputSourceTest, ReadsOnlyRegularFilesOfBoundedSize) {
    test::ScratchDir dir;
    const std::string fifo = (dir / "fifo").string();
    // Nothing opens this pipe for writing, so an ordinary blocking open for reading would wait
    // forever. The loader has to refuse it without getting stuck.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (dir / "big.json").string();
    // The temporary stream creates an empty file and closes it at once. Resizing then makes it one
    // byte larger than the limit, the smallest size that must be refused, without writing the
    // content out.
    std::ofstream{big};
    std::filesystem::resize_file(big, InputScript::kMaxFileBytes + 1);
    struct Case {
        std::string path;
        const char* mentions;
    };
    // /dev/zero never reaches an end, so reading until the end would fill memory. The directory
    // can't be read as a script either, and the last case is a regular file that fails on size
    // alone.
    for (const Case& c : std::vector<Case>{{"/dev/zero", "is not a regular file"},
                                           {fifo, "is not a regular file"},
                                           {dir.path().string(), "is not a regular file"},
                                           {big, "is larger than the"}}) {
        auto source = ScriptInputSource::Load(c.path);
        ASSERT_FALSE(source) << c.path;
        EXPECT_NE(source.error().message.find(c.mentions), std::string::npos)
            << source.error().message;
        EXPECT_NE(source.error().message.find(c.path), std::string::npos);
    }
}

}  // namespace
