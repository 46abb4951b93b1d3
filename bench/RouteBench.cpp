// A player's first minutes, drawn at 1280×720 (under xvfb-run for a window on Xvfb; without
// a display it draws offscreen): main menu → gun shop → level map → Level_1 → (win) gun shop
// → map → Level_2 → (win) gun shop → map → Level_3, every button pressed by a finger on the
// screen as a player would. Sound is on (SDL's dummy device unless SDL_AUDIODRIVER says
// otherwise), so the music is composed as in play. One row per scene visit:
//  - load_ms: the frame that carries the load (the button's frame, the old scene let go, the
//    new one built and drawn once) — target ≤ 50;
//  - first_ms: the new scene's first full frame (its start steps);
//  - median_ms, worst_ms: the frames after it, until the next load (target: worst ≤ 2×
//    median); worst_at: which of those frames was the worst (counted from 0), so runs show
//    whether a spike comes back on the same frame (a real cost) or anywhere (the machine);
//  - programs_built: shading programs those first two frames had to build (target 0).
// Every frame is timed to its end on the GPU. The route is played once per run; a win stands
// in for the player's shots by counting the wave dead after a few seconds of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DrawnRenderer.h"
#include "app/ScreenReader.h"
#include "content/LaunchClips.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/GlRenderer.h"
#include "play/GamePlay.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "state/GameStatics.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Visit {
    std::string label;
    double loadMs = 0;
    double firstMs = 0;
    std::vector<double> after;
    int programs = 0;
};

// Frames a player spends on a screen before the next press, and in a level before its wave
// counts as beaten; the last level is watched this long, then the route ends.
constexpr int kDwellFrames = 90;
constexpr int kPlayFrames = 240;
constexpr int kTapFrames = 3;
constexpr int kSettleFrames = 6;
constexpr int kFinger = 2;
constexpr int kMaxFrames = 6000;
constexpr int kLastLevel = 3;

// Presses one button at a time: the finger goes down on a piece once it has stood still,
// stays a few frames and lifts.
class Finger {
public:
    explicit Finger(lf::Input& input) : input_(input) {}

    void Step() {
        if (held_ > 0 && --held_ == 0) {
            input_.InjectTouchEnd(kFinger);
        } else if (held_ > 0) {
            input_.InjectTouch(kFinger, at_);
        }
    }
    bool busy() const { return held_ > 0; }
    // True once the press has gone down.
    bool Press(const SeenScreen::Piece* piece) {
        if (!piece || busy()) return false;
        glm::vec2 c = piece->centre();
        if (glm::distance(c, settling_) > 0.25f) {
            settling_ = c;
            still_ = 0;
            return false;
        }
        if (++still_ < kSettleFrames) return false;
        still_ = 0;
        settling_ = {-1, -1};
        at_ = c;
        held_ = kTapFrames;
        input_.InjectTouch(kFinger, at_);
        return true;
    }

private:
    lf::Input& input_;
    int held_ = 0;
    int still_ = 0;
    glm::vec2 at_{0};
    glm::vec2 settling_{-1, -1};
};

const SeenScreen::Piece* Exactly(const SeenScreen& seen, const char* words) {
    for (auto it = seen.pieces.rbegin(); it != seen.pieces.rend(); ++it)
        if (it->text == words) return &*it;
    return nullptr;
}

// Adverts and offers that cover a screen are closed.
bool CloseDialogs(const SeenScreen& seen, Finger& finger) {
    for (const char* words : {"NOT NOW", "CLOSE", "SKIP", "NO THANKS", "CANCEL", "OK"})
        if (const SeenScreen::Piece* p = Exactly(seen, words)) {
            finger.Press(p);
            return true;
        }
    return false;
}

struct RouteResult {
    std::vector<Visit> visits;
    std::string error;
};

RouteResult PlayRoute() {
    RouteResult result;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // As the game does, while its window opens.
    LaunchClips::StartMaking();
    auto made = MakeDrawnRenderer();
    if (!made) {
        result.error = "no OpenGL: " + made.error().message;
        return result;
    }
    lf::GlRenderer* gl = made->get();
    gl->SetKeepLastFrame(false);

    GameStatics::ResetAll();
    auto log = std::make_unique<lf::CapturedLog>();
    lf::Services services;
    services.Provide<lf::Audio>(std::make_unique<lf::Audio>(lf::AudioOptions{}, log.get()));
    services.log = std::move(log);
    services.Provide<lf::Renderer>(std::move(*made));
    auto engine = std::make_unique<lf::Engine>(std::move(services));
    static const GameContent content = GameContent::Load().value();
    content.GuardSavedValues(*engine);
    RegisterGameScenes(engine->scenes(), content);
    engine->screen() = {gl->window().drawableWidth(), gl->window().drawableHeight(),
                        gl->window().dpi()};
    Finger finger(engine->Get<lf::Input>());
    std::map<std::string, int> seenBefore;

    auto timedStep = [&] {
        auto t0 = Clock::now();
        engine->Step();
        gl->WaitForGpu();
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    auto startVisit = [&](double loadMs) {
        const std::string& scene = engine->activeSceneName();
        int n = ++seenBefore[scene];
        Visit v;
        v.label = n == 1 ? scene : scene + "_" + std::to_string(n);
        v.loadMs = loadMs;
        v.programs = gl->stats().programsBuilt;
        result.visits.push_back(std::move(v));
    };

    // The launch: the first scene is loaded before the first frame, as the game starts.
    {
        auto t0 = Clock::now();
        engine->LoadSceneNow("FirstScene");
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        startVisit(ms + timedStep());
    }
    bool firstFrame = true;
    int framesHere = 0;
    bool waveBeaten = false;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        SeenScreen seen = ReadScreen(*engine);
        finger.Step();
        const std::string& scene = seen.scene;
        const bool inLevel = scene.rfind("Level_", 0) == 0;
        if (inLevel && scene == "Level_" + std::to_string(kLastLevel) && framesHere > kPlayFrames)
            break;
        if (!finger.busy() && framesHere > kDwellFrames && !CloseDialogs(seen, finger)) {
            if (scene == "FirstScene") {
                if (!finger.Press(Exactly(seen, "PLAY"))) finger.Press(Exactly(seen, "CONTINUE"));
            } else if (scene == "GunSelection") {
                finger.Press(Exactly(seen, "PLAY  >"));
            } else if (inLevel) {
                finger.Press(Exactly(seen, "TAP TO START"));
                if (framesHere > kPlayFrames && !waveBeaten) {
                    if (GamePlay* play = GamePlay::delegateObj.Get())
                        GamePlay::deadEnemies = play->totalEnemies;
                    waveBeaten = true;
                }
                if (waveBeaten) finger.Press(Exactly(seen, "NEXT LEVEL"));
            }
        }

        const std::string before = engine->activeSceneName();
        double ms = timedStep();
        if (engine->activeSceneName() != before) {
            startVisit(ms);
            firstFrame = true;
            framesHere = 0;
            waveBeaten = false;
            continue;
        }
        ++framesHere;
        Visit& v = result.visits.back();
        if (firstFrame) {
            v.firstMs = ms;
            v.programs += gl->stats().programsBuilt;
            firstFrame = false;
        } else {
            v.after.push_back(ms);
        }
    }
    if (engine->activeSceneName() != "Level_" + std::to_string(kLastLevel))
        result.error = "the route stopped in " + engine->activeSceneName();
    engine.reset();
    GameStatics::ResetAll();
    return result;
}

const RouteResult& Route() {
    static const RouteResult route = PlayRoute();
    return route;
}

void ReportVisit(benchmark::State& state, std::size_t index, const std::string& expected) {
    const RouteResult& route = Route();
    if (!route.error.empty()) {
        state.SkipWithError(route.error.c_str());
        return;
    }
    if (index >= route.visits.size()) {
        state.SkipWithError("the route did not reach this scene");
        return;
    }
    const Visit& v = route.visits[index];
    if (v.label != expected) {
        state.SkipWithError(("the route went to " + v.label + " here").c_str());
        return;
    }
    for (auto _ : state) state.SetIterationTime(v.loadMs / 1000.0);
    std::vector<double> after = v.after;
    const auto worstAt = std::max_element(v.after.begin(), v.after.end()) - v.after.begin();
    std::sort(after.begin(), after.end());
    state.SetLabel(v.label);
    state.counters["load_ms"] = v.loadMs;
    state.counters["first_ms"] = v.firstMs;
    state.counters["median_ms"] = after.empty() ? 0 : after[after.size() / 2];
    state.counters["worst_ms"] = after.empty() ? 0 : after.back();
    state.counters["worst_at"] = static_cast<double>(worstAt);
    state.counters["frames"] = static_cast<double>(after.size());
    state.counters["programs_built"] = v.programs;
}

// The scenes in the order the route visits them.
constexpr const char* kVisits[] = {"FirstScene",     "GunSelection", "AreaScene", "Level_1",
                                   "GunSelection_2", "AreaScene_2",  "Level_2",   "GunSelection_3",
                                   "AreaScene_3",    "Level_3"};

const bool registered = [] {
    for (std::size_t i = 0; i < std::size(kVisits); ++i)
        benchmark::RegisterBenchmark(
            (std::string("BM_Route/") + std::to_string(i) + "_" + kVisits[i]).c_str(),
            [i](benchmark::State& state) { ReportVisit(state, i, kVisits[i]); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
