// A player's first minutes, drawn at 1280×720 (under xvfb-run for a window on Xvfb; without
// a display it draws offscreen): main menu → gun shop → level map → Level_1 → (win) gun shop
// → map → Level_2 → (win) gun shop → map → Level_3, every button pressed by a finger on the
// screen as a player would. Sound is on (SDL's dummy device unless SDL_AUDIODRIVER says
// otherwise), so the music is composed as in play.
//
// The route is played from a fresh launch several times ($LANEFIRE_ROUTE_RUNS, 3 unless
// set), each in a new process of this program, so every run starts as the game does: no
// program built, no picture or sound made. The frames are counted by the game's fixed step,
// so frame k of a scene is the same work in every run. One row per scene visit:
//  - load_ms: the frame that carries the load (the button's frame, the old scene let go and
//    the new one built; the screen keeps the old picture), the middle run's — target ≤ 50.
//    The launch's is the first scene's build, before any frame;
//  - first_ms: the new scene's first full frame (its start steps, then its first picture),
//    the middle run's. After a press the old picture stays up through both, and at the
//    launch the window shows nothing until then: until_seen_ms, their sum, is how long the
//    player waits for the new screen;
//  - median_ms, worst_ms: the frames after it until the next load, over every run: the
//    median frame and the worst frame of any run, with worst_at saying which frame that was
//    (counted from 0);
//  - floor_median_ms, floor_worst_ms, floor_worst_at: the same for each frame's fastest run.
//    A frame the game makes slow is slow in every run; one that only some run saw slow was
//    slowed by something else on the machine. Target: floor_worst ≤ 2× floor_median;
//  - programs_built: shading programs those first two frames had to build (target 0), the
//    most any run built;
//  - runs: how many runs the row is taken from.
// Every frame is timed to its end on the GPU. A win stands in for the player's shots by
// counting the wave dead after a few seconds of play.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnRenderer.h"
#include "app/ScreenReader.h"
#include "content/ContentWorker.h"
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

// One run's record, as a run hands it to the process that started it: a line per visit,
// "label load first programs frame...", or one line "error <why>".
constexpr const char* kRecordVariable = "LANEFIRE_ROUTE_RECORD";
constexpr const char* kRunsVariable = "LANEFIRE_ROUTE_RUNS";
constexpr const char* kPlayOnceName = "BM_RoutePlayedOnce";

void WriteRecord(const RouteResult& run, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!run.error.empty()) {
        out << "error " << run.error << "\n";
        return;
    }
    for (const Visit& v : run.visits) {
        out << v.label << ' ' << v.loadMs << ' ' << v.firstMs << ' ' << v.programs;
        for (double ms : v.after) out << ' ' << ms;
        out << '\n';
    }
}

RouteResult ReadRecord(const std::string& path) {
    RouteResult run;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("error ", 0) == 0) {
            run.error = line.substr(6);
            return run;
        }
        std::istringstream fields(line);
        Visit v;
        if (!(fields >> v.label >> v.loadMs >> v.firstMs >> v.programs)) break;
        for (double ms = 0; fields >> ms;) v.after.push_back(ms);
        run.visits.push_back(std::move(v));
    }
    if (run.visits.empty()) run.error = "a run of the route left no record";
    return run;
}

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
        startVisit(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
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
    ContentWorker::Stop();
    return result;
}

// Plays the route in a new process of this program and reads back what it measured.
RouteResult PlayRouteFresh(int run) {
    const std::string record =
        (std::filesystem::temp_directory_path() /
         ("lanefire-route-" + std::to_string(getpid()) + "-" + std::to_string(run)))
            .string();
    const std::string filter = std::string("--benchmark_filter=^") + kPlayOnceName + "/";
    const std::string variable = std::string(kRecordVariable) + "=" + record;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* argv[] = {program, const_cast<char*>(filter.c_str()), nullptr};
    // The run's own table would only repeat what the rows here report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &quiet, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return {.visits = {}, .error = "could not start a run of the route"};
    int status = 0;
    waitpid(child, &status, 0);
    RouteResult result = ReadRecord(record);
    std::filesystem::remove(record);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result.error = "a run of the route failed";
    return result;
}

int RouteRuns() {
    const char* set = std::getenv(kRunsVariable);
    const int runs = set ? std::atoi(set) : 3;
    return std::clamp(runs, 1, 20);
}

const std::vector<RouteResult>& Routes() {
    static const std::vector<RouteResult> runs = [] {
        std::vector<RouteResult> all;
        for (int r = 0; r < RouteRuns(); ++r) all.push_back(PlayRouteFresh(r));
        return all;
    }();
    return runs;
}

double Middle(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void ReportVisit(benchmark::State& state, std::size_t index, const std::string& expected) {
    std::vector<const Visit*> visits;
    for (const RouteResult& run : Routes()) {
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        if (index >= run.visits.size()) {
            state.SkipWithError("the route did not reach this scene");
            return;
        }
        const Visit& v = run.visits[index];
        if (v.label != expected) {
            state.SkipWithError(("the route went to " + v.label + " here").c_str());
            return;
        }
        visits.push_back(&v);
    }
    std::vector<double> loads, firsts, every;
    std::size_t frames = visits.front()->after.size();
    int programs = 0;
    double worst = 0;
    std::size_t worstAt = 0;
    for (const Visit* v : visits) {
        loads.push_back(v->loadMs);
        firsts.push_back(v->firstMs);
        programs = std::max(programs, v->programs);
        frames = std::min(frames, v->after.size());
        every.insert(every.end(), v->after.begin(), v->after.end());
        for (std::size_t k = 0; k < v->after.size(); ++k)
            if (v->after[k] > worst) worst = v->after[k], worstAt = k;
    }
    std::vector<double> floor(frames);
    for (std::size_t k = 0; k < frames; ++k) {
        floor[k] = visits.front()->after[k];
        for (const Visit* v : visits) floor[k] = std::min(floor[k], v->after[k]);
    }
    const auto floorWorst = std::max_element(floor.begin(), floor.end());
    const double loadMs = Middle(loads);
    for (auto _ : state) state.SetIterationTime(loadMs / 1000.0);
    state.SetLabel(expected);
    state.counters["load_ms"] = loadMs;
    state.counters["first_ms"] = Middle(firsts);
    std::vector<double> waits;
    for (const Visit* v : visits) waits.push_back(v->loadMs + v->firstMs);
    state.counters["until_seen_ms"] = Middle(waits);
    state.counters["median_ms"] = Middle(every);
    state.counters["worst_ms"] = worst;
    state.counters["worst_at"] = static_cast<double>(worstAt);
    state.counters["floor_median_ms"] = Middle(floor);
    state.counters["floor_worst_ms"] = floor.empty() ? 0 : *floorWorst;
    state.counters["floor_worst_at"] = static_cast<double>(floorWorst - floor.begin());
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["programs_built"] = programs;
    state.counters["runs"] = static_cast<double>(visits.size());
}

// The scenes in the order the route visits them.
constexpr const char* kVisits[] = {"FirstScene",     "GunSelection", "AreaScene", "Level_1",
                                   "GunSelection_2", "AreaScene_2",  "Level_2",   "GunSelection_3",
                                   "AreaScene_3",    "Level_3"};

const bool registered = [] {
    // A run started by the rows below: it plays the route once and writes its record.
    if (const char* record = std::getenv(kRecordVariable)) {
        const std::string path = record;
        benchmark::RegisterBenchmark(kPlayOnceName, [path](benchmark::State& state) {
            for (auto _ : state) WriteRecord(PlayRoute(), path);
        })->Iterations(1);
        return true;
    }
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
