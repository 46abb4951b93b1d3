/*
 * Checks animation clips and the component that plays them. The clip tests sample tracks and read
 * JSON directly, without an engine. The others build a Rig, add clips made by Slide, play them and
 * step the engine, then compare the child's x, the state's normalised time and weight, and the
 * events heard. Slide moves along a straight line, so x shows how far a clip has come: halfway
 * through a distance of 10 it is 5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

// A clip moving child "Part" along x from 0 to `distance` over `seconds`.
AnimationClip Slide(std::string name, float seconds, float distance,
                    WrapMode wrap = WrapMode::Once) {
    AnimationClip c;
    c.name = std::move(name);
    c.wrapMode = wrap;
    // The track names its target by path, seen from the object that holds the Animation.
    c.tracks.push_back(
        {"Part", AnimatedProperty::Position, {{0, {0, 0, 0}}, {seconds, {distance, 0, 0}}}});
    return c;
}

// An engine with a model: "Gun" and its child "Part"; every frame is 1/60 s.
struct Rig {
    // Members are initialised in the order they stand, and each of the references below needs the
    // ones before it, so the engine has to come first.
    Engine engine;
    SceneObject& gun = engine.CreateObject("Gun");
    SceneObject& part = engine.CreateObject("Part", &gun.transform());
    Animation& anim = gun.Add<Animation>();
    // The rig has no camera, so nothing is on screen; without this flag time would pass but the
    // pose would not be written.
    Rig() { anim.alwaysAnimate = true; }
    float x() const { return part.transform().localPosition().x; }
};

TEST(AnimationClipTest, TracksInterpolateBetweenKeysAndHoldOutside) {
    // The first key is at 0.5 s, so earlier times hold its value and times after 1.5 s hold the
    // last one. At 1.25 s the track is three quarters through: x is 7.5.
    AnimationTrack t{"", AnimatedProperty::Position, {{0.5f, {0, 0, 0}}, {1.5f, {10, 0, 0}}}};
    struct Case {
        float time;
        float x;
    };
    for (Case c : std::vector<Case>{{0, 0}, {0.5f, 0}, {1, 5}, {1.25f, 7.5f}, {1.5f, 10}, {9, 10}})
        EXPECT_NEAR(t.SampleVector(c.time).x, c.x, 1e-5f) << "at " << c.time;
    // Keys are given in degrees; halfway between 0 and 90 the rotation has to read back as 45.
    AnimationTrack r{"", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 90, 0}}}};
    EXPECT_NEAR(QuatToEuler(r.SampleRotation(0.5f)).y, 45, 1e-3f);
}

TEST(AnimationClipTest, ReadsJsonAndNamesTheSpotOfEveryMistake) {
    auto ok = AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "Shoot", "wrap": "loop",
        "tracks": [{"path": "Slide", "property": "position", "keys": [[0, 0, 0, 0], [0.1, 0, 0, 0.2]]}],
        "events": [{"time": 0.05, "name": "eject"}]})"),
                                      "guns.json");
    ASSERT_TRUE(ok) << ok.error().message;
    EXPECT_EQ(ok->name, "Shoot");
    EXPECT_EQ(ok->wrapMode, WrapMode::Loop);
    // The JSON gives no length: it comes from the last key, at 0.1 s.
    EXPECT_FLOAT_EQ(ok->length(), 0.1f);
    ASSERT_EQ(ok->events.size(), 1u);

    struct Case {
        const char* json;
        const char* says;
    };
    // Each entry has one mistake and the part of the message that must point to it. The message
    // has to name the file as well.
    for (Case c : std::vector<Case>{
             {R"([1])", "a clip must be an object"},
             {R"({"tracks": []})", "needs a \"name\""},
             {R"({"name": "A", "wrap": "sometimes", "tracks": []})", "wrap 'sometimes'"},
             {R"({"name": "A", "tracks": [{"property": "colour", "keys": [[0,0,0,0]]}]})",
              "tracks[0]: property 'colour'"},
             {R"({"name": "A", "tracks": [{"property": "scale", "keys": [[0,0,0]]}]})",
              "keys[0]: must be [time, x, y, z]"},
             {R"({"name": "A", "tracks": [{"property": "scale", "keys": [[1,0,0,0],[1,0,0,0]]}]})",
              "keys[1]: times must increase"},
             {R"({"name": "A", "tracks": [{"property": "scale", "keys": []}]})",
              "non-empty \"keys\""},
             {R"({"name": "A", "tracks": [], "events": [{"time": "soon"}]})", "events[0]"},
         }) {
        auto bad = AnimationClip::FromJson(nlohmann::json::parse(c.json), "guns.json");
        // error() can be read only if the call failed, so the test stops here otherwise.
        ASSERT_FALSE(bad) << c.json;
        EXPECT_NE(bad.error().message.find("guns.json"), std::string::npos) << bad.error().message;
        EXPECT_NE(bad.error().message.find(c.says), std::string::npos) << bad.error().message;
    }
}

TEST(AnimationTest, PlaysAtItsSpeedAndReportsNormalisedTime) {
    struct Case {
        float speed;
        int frames;
        float normalized;
    };
    // Expected time is frames / 60 × speed over a clip of 1 s: 15 frames at speed 2 give 0.25 × 2
    // = 0.5. Each case ends before the clip does, so it is still playing.
    for (Case c :
         std::vector<Case>{{1, 30, 0.5f}, {0.5f, 30, 0.25f}, {2, 15, 0.5f}, {0.45f, 60, 0.45f}}) {
        Rig rig;
        rig.anim.AddClip(Slide("Reload", 1, 10));
        ASSERT_TRUE(rig.anim.Play("Reload"));
        // Set after Play: a change of speed acts on a clip that is already running.
        rig.anim["Reload"]->speed = c.speed;
        rig.engine.StepFrames(c.frames);
        EXPECT_NEAR(rig.anim["Reload"]->normalizedTime(), c.normalized, 1e-4f)
            << "speed " << c.speed;
        EXPECT_NEAR(rig.x(), 10 * c.normalized, 1e-3f);
        EXPECT_TRUE(rig.anim.IsPlaying("Reload"));
    }
}

TEST(AnimationTest, WrapModesAtTheEnd) {
    Rig rig;
    rig.anim.AddClip(Slide("Once", 0.5f, 4, WrapMode::Once));
    rig.anim.Play("Once");
    // The clip lasts 30 frames, so it has ended ten frames before the check.
    rig.engine.StepFrames(40);
    EXPECT_FALSE(rig.anim.IsPlaying("Once"));
    EXPECT_FLOAT_EQ(rig.x(), 4) << "a clip that played once leaves its last pose";

    Rig clamp;
    clamp.anim.AddClip(Slide("Hold", 0.5f, 4, WrapMode::ClampForever));
    clamp.anim.Play("Hold");
    clamp.engine.StepFrames(60);
    EXPECT_TRUE(clamp.anim.IsPlaying("Hold"));
    // Time stops at 1 instead of growing, yet the clip goes on counting as playing.
    EXPECT_FLOAT_EQ(clamp.anim["Hold"]->normalizedTime(), 1);
    EXPECT_FLOAT_EQ(clamp.x(), 4);

    Rig loop;
    loop.anim.AddClip(Slide("Spin", 0.5f, 4, WrapMode::Loop));
    loop.anim.Play("Spin");
    loop.engine.StepFrames(45);  // 0.75 s: a loop and a half
    EXPECT_TRUE(loop.anim.IsPlaying("Spin"));
    // Normalised time goes on counting past 1, and its fraction gives the pose: 1.5 is halfway
    // through the second round, so x is 2 of 4.
    EXPECT_NEAR(loop.anim["Spin"]->normalizedTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(loop.x(), 2, 1e-3f);
}

TEST(AnimationTest, EventsAndTheEndAreReportedOnce) {
    for (WrapMode wrap : {WrapMode::Once, WrapMode::ClampForever, WrapMode::Loop}) {
        Rig rig;
        AnimationClip c = Slide("Bolt", 0.5f, 1, wrap);
        // One event stands exactly at the start and one exactly at the end, where they are easiest
        // to miss or to report twice.
        c.events = {{0, "start"}, {0.25f, "eject"}, {0.5f, "closed"}};
        rig.anim.AddClip(c);
        std::vector<std::string> heard;
        rig.anim.onEvent = [&](const AnimationState& s, std::string_view e) {
            heard.push_back(s.name() + ":" + std::string(e));
        };
        rig.anim.Play("Bolt");
        rig.engine.StepFrames(45);  // 0.75 s
        std::vector<std::string> expected{"Bolt:start", "Bolt:eject", "Bolt:closed"};
        // A loop has no end to report; it begins again and so gives "start" a second time. The
        // other two modes give "end" once, even though a clamped clip stays in play.
        if (wrap == WrapMode::Loop)
            expected.insert(expected.end(), {"Bolt:start"});
        else
            expected.push_back("Bolt:end");
        EXPECT_EQ(heard, expected) << "wrap " << static_cast<int>(wrap);
    }
}

TEST(AnimationTest, CrossFadeBlendsByWeightAndStopsTheOldClip) {
    Rig rig;
    // With no distance Idle holds x at 0, and Aim's keys below hold it at 10, so x during the fade
    // is ten times Aim's weight.
    AnimationClip idle = Slide("Idle", 1, 0, WrapMode::Loop);
    AnimationClip aim = Slide("Aim", 1, 0, WrapMode::Loop);
    aim.tracks[0].keys = {{0, {10, 0, 0}}, {1, {10, 0, 0}}};
    rig.anim.AddClip(idle);
    rig.anim.AddClip(aim);
    rig.anim.Play("Idle");
    rig.engine.Step();
    ASSERT_TRUE(rig.anim.CrossFade("Aim", 0.5f));
    // The new clip counts as the current one from the start of the fade.
    EXPECT_EQ(rig.anim.clip(), "Aim");
    rig.engine.StepFrames(15);  // 0.25 s into a 0.5 s fade
    EXPECT_NEAR(rig.anim["Aim"]->weight, 0.5f, 1e-4f);
    EXPECT_NEAR(rig.anim["Idle"]->weight, 0.5f, 1e-4f);
    // 0.5 × 0 + 0.5 × 10 = 5.
    EXPECT_NEAR(rig.x(), 5, 1e-3f);
    // 31 frames in all, one more than the fade's 30, so Aim has full weight and Idle has stopped.
    rig.engine.StepFrames(16);
    EXPECT_FLOAT_EQ(rig.anim["Aim"]->weight, 1);
    EXPECT_FALSE(rig.anim.IsPlaying("Idle"));
    EXPECT_TRUE(rig.anim.IsPlaying("Aim"));
    EXPECT_NEAR(rig.x(), 10, 1e-4f);
}

TEST(AnimationTest, FadingInFromRestBlendsWithTheRestPose) {
    Rig rig;
    // Moves the part before anything plays, so that its rest pose is x = 2 and differs from zero.
    rig.part.transform().SetLocalPosition({2, 0, 0});
    AnimationClip kick = Slide("Kick", 1, 0, WrapMode::ClampForever);
    kick.tracks[0].keys = {{0, {6, 0, 0}}, {1, {6, 0, 0}}};
    rig.anim.AddClip(kick);
    rig.anim.CrossFade("Kick", 1);
    rig.engine.StepFrames(30);
    // After 30 of 60 frames the weight is 0.5; the rest pose fills what is missing: 0.5 × 6 + 0.5
    // × 2 = 4.
    EXPECT_NEAR(rig.x(), 4, 1e-3f) << "half of the clip, half of the rest pose";
}

TEST(AnimationTest, UnknownClipsAndDisabledAnimations) {
    Rig rig;
    rig.anim.AddClip(Slide("Shoot", 1, 10));
    // A name without a clip is an answer, not an error: both calls return false and the lookup
    // gives null.
    EXPECT_FALSE(rig.anim.Play("Reload"));
    EXPECT_FALSE(rig.anim.CrossFade("Reload", 0.2f));
    EXPECT_FALSE(rig.anim.IsPlaying("Reload"));
    EXPECT_EQ(rig.anim["Reload"], nullptr);
    rig.anim.Play("Shoot");
    rig.engine.StepFrames(6);
    float frozen = rig.x();
    rig.anim.SetEnabled(false);
    rig.engine.StepFrames(20);
    EXPECT_FLOAT_EQ(rig.x(), frozen) << "a disabled animation freezes in its pose";
    // Being disabled takes the animation out of the system's count, and enabling puts it back.
    EXPECT_EQ(rig.engine.Get<AnimationSystem>().count(), 0u);
    rig.anim.SetEnabled(true);
    EXPECT_EQ(rig.engine.Get<AnimationSystem>().count(), 1u);
    rig.engine.StepFrames(6);
    // It moves on from the pose it froze in.
    EXPECT_GT(rig.x(), frozen);
    rig.gun.SetActiveFlag(false);
    EXPECT_EQ(rig.engine.Get<AnimationSystem>().count(), 0u)
        << "an inactive object leaves the module";
}

TEST(AnimationTest, OffScreenKeepsTimeButWritesThePoseOnlyWhenAskedTo) {
    for (bool always : {false, true}) {
        Rig rig;  // no camera: nothing is on screen
        rig.anim.alwaysAnimate = always;
        rig.anim.AddClip(Slide("Shoot", 1, 10));
        rig.anim.Play("Shoot");
        rig.engine.StepFrames(30);
        // Time runs in both cases, so a clip that comes into view later is at the right place.
        EXPECT_NEAR(rig.anim["Shoot"]->normalizedTime(), 0.5f, 1e-4f);
        // Halfway through 10 units is 5 if the pose is written; otherwise the part stays at 0.
        EXPECT_NEAR(rig.x(), always ? 5.0f : 0.0f, 1e-3f) << "alwaysAnimate " << always;
    }
}

TEST(AnimationTest, AnEventHandlerMayStartAnotherClip) {
    Rig rig;
    rig.anim.AddClip(Slide("Shoot", 0.25f, 1));
    rig.anim.AddClip(Slide("Idle", 1, 3, WrapMode::Loop));
    // Called while the engine steps the animation, so CrossFade changes what is playing in the
    // middle of an update.
    rig.anim.onEvent = [&](const AnimationState&, std::string_view e) {
        if (e == "end") rig.anim.CrossFade("Idle", 0.1f);
    };
    rig.anim.Play("Shoot");
    // Shoot ends after 15 frames, which leaves about 25 for a fade that needs 6.
    rig.engine.StepFrames(40);
    EXPECT_TRUE(rig.anim.IsPlaying("Idle"));
    EXPECT_FALSE(rig.anim.IsPlaying("Shoot"));
}

}  // namespace
