// A monkey plays every scene: random taps (half of them on whatever the screen shows),
// drags, holds and keys, from a fresh save, a played one, one at the cash limit and one full
// of values no build writes. Under the sanitizers any report ends the run; here it fails on a
// crash, a frame that never ends, a balance below zero, a scene that cannot be loaded, or a
// saved value the game itself wrote outside its key's range, and on a gun that fires every frame or
// counts its bullets below zero.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/settings/Settings.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "weapons/Gun.h"

namespace {

constexpr int kFrames = 240;
constexpr auto kWallLimit = std::chrono::seconds(120);
constexpr int kMax = std::numeric_limits<int>::max();

enum class Save { fresh, played, atTheCap, garbage };

void Fill(lf::Settings& s, Save save, unsigned seed) {
    switch (save) {
        case Save::fresh:
            return;
        case Save::played:
            s.SetInt("firstTimeFlag1111", 1);
            s.SetInt("1FirstTime_1", 1);
            s.SetInt("flag", 1);
            s.SetInt("firstTime", 1);
            s.SetInt("selectedLevel", 7);
            s.SetInt("continueStatus", 1);
            s.SetInt("selectedGun", 3);
            s.SetInt("availableBalance", 25000);
            for (int gun = 1; gun <= 7; ++gun) {
                s.SetInt(StoredKeys::gunStatus(gun), gun <= 3 ? 1 : 0);
                s.SetInt(StoredKeys::availableBullets(gun), 40 * gun);
            }
            return;
        case Save::atTheCap:
            s.SetInt("1FirstTime_1", 1);
            s.SetInt("selectedLevel", 20);
            s.SetInt("selectedGun", 7);
            s.SetInt("availableBalance", kMax);
            for (int gun = 1; gun <= 7; ++gun) {
                s.SetInt(StoredKeys::gunStatus(gun), 1);
                s.SetInt(StoredKeys::availableBullets(gun), kMax);
                s.SetInt(StoredKeys::clipSize(gun), 10000);
                s.SetInt(StoredKeys::clipPack(gun), 100000);
                s.SetInt(StoredKeys::clipPrize(gun), 10000000);
            }
            return;
        case Save::garbage: {
            const float inf = std::numeric_limits<float>::infinity();
            s.SetInt("1FirstTime_1", -1);
            s.SetInt("selectedLevel", -1);
            s.SetInt("continueStatus", 99);
            // A gun no shop sells, or one whose stats are garbage too.
            s.SetInt("selectedGun", seed % 3 == 0 ? 999 : static_cast<int>(seed % 3));
            s.SetString("availableBalance", "lots");
            s.SetInt("remainingLives", std::numeric_limits<int>::min());
            s.SetFloat("TouchpadValue", inf);
            for (int gun = 1; gun <= 7; ++gun) {
                s.SetInt(StoredKeys::gunStatus(gun), -gun);
                s.SetInt(StoredKeys::availableBullets(gun), -kMax);
                s.SetFloat(StoredKeys::damage_(gun), std::nanf(""));
                s.SetFloat(StoredKeys::fireRate(gun), gun % 2 ? -inf : 0);
                s.SetFloat(StoredKeys::reloadDur(gun), -1);
                s.SetInt(StoredKeys::clipSize(gun), gun % 2 ? 0 : -1);
                s.SetString(StoredKeys::clipPack(gun), "x");
                s.SetInt(StoredKeys::clipPrize(gun), std::numeric_limits<int>::min());
            }
            return;
        }
    }
}

// Ends the process if the monkey's run outlives its bound: a frame that never returns.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)) {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, kWallLimit, [this] { return finished_; })) {
                std::fprintf(stderr, "monkey: %s still runs after %llds: a hang\n", what_.c_str(),
                             static_cast<long long>(kWallLimit.count()));
                std::abort();
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

struct MonkeyRun {
    std::string scene;
    Save save;
    unsigned seed;
};

std::string NameOf(const ::testing::TestParamInfo<MonkeyRun>& info) {
    static const char* kSaves[] = {"Fresh", "Played", "AtTheCap", "Garbage"};
    std::string name = info.param.scene + "_" + kSaves[static_cast<int>(info.param.save)] + "_" +
                       std::to_string(info.param.seed);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Equal values, NaN included: a NaN the save held is not one the game wrote.
bool Same(const lf::Settings::Value& a, const lf::Settings::Value& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y && std::isnan(*x) && std::isnan(*y)) return true;
    return a == b;
}

void PrintTo(const MonkeyRun& run, std::ostream* out) {
    *out << run.scene << " save " << static_cast<int>(run.save) << " seed " << run.seed;
}

class MonkeyTest : public GameFixture, public ::testing::WithParamInterface<MonkeyRun> {
protected:
    // A point on the screen: half the time the middle of some element on show.
    glm::vec2 Somewhere() {
        const lf::Screen& screen = engine().screen();
        if (Chance(0.5f)) {
            std::vector<glm::vec4> shown;
            for (lf::LayoutRect* r : engine().FindEvery<lf::LayoutRect>())
                if (r->object().activeInScene()) shown.push_back(r->ScreenRect());
            if (!shown.empty()) {
                glm::vec4 r = shown[Pick(shown.size())];
                return {r.x + r.z / 2, r.y + r.w / 2};
            }
        }
        return {Uniform(0, static_cast<float>(screen.width)),
                Uniform(0, static_cast<float>(screen.height))};
    }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    void Frames(int n, int& left) {
        for (; n > 0 && left > 0; --n, --left) engine().Step();
    }

    // One random gesture, as a player's finger or keyboard makes it.
    void Gesture(int& left) {
        lf::Input& in = engine().Get<lf::Input>();
        const int kind = Between(0, 9);
        if (kind <= 3) {  // a tap
            in.InjectTouch(0, Somewhere());
            Frames(1, left);
            in.InjectTouchEnd(0);
            Frames(Between(1, 6), left);
        } else if (kind <= 5) {  // a drag
            glm::vec2 at = Somewhere();
            const glm::vec2 step{Uniform(-40, 40), Uniform(-40, 40)};
            for (int i = Between(3, 20); i > 0; --i, at += step) {
                in.InjectTouch(0, at);
                Frames(1, left);
            }
            in.InjectTouchEnd(0);
            Frames(1, left);
        } else if (kind <= 6) {  // a hold, sometimes with a second finger dragging
            const glm::vec2 held = Somewhere();
            glm::vec2 other = Somewhere();
            for (int i = Between(10, 60); i > 0; --i) {
                in.InjectTouch(0, held);
                if (i % 2) in.InjectTouch(1, other += glm::vec2{Uniform(-20, 20), 0});
                Frames(1, left);
            }
            in.InjectTouchEnd(0);
            in.InjectTouchEnd(1);
            Frames(1, left);
        } else if (kind <= 8) {  // a key
            static const char* kKeys[] = {"escape", "space", "return", "backspace", "left",
                                          "right",  "up",    "down",   "a",         "p"};
            const char* key = kKeys[Pick(std::size(kKeys))];
            in.InjectKey(key, true);
            Frames(Between(1, 3), left);
            in.InjectKey(key, false);
            Frames(1, left);
        } else {
            Frames(Between(5, 40), left);
        }
    }

    std::mt19937 rng_;
};

TEST_P(MonkeyTest, PlaysWithoutAFault) {
    const MonkeyRun run = GetParam();
    rng_.seed(run.seed);
    Fill(settings(), run.save, run.seed);
    const std::vector<lf::Settings::Entry> before = settings().All();
    Watchdog watchdog(NameOf(::testing::TestParamInfo<MonkeyRun>(run, 0)));
    if (run.scene == "FirstScene")
        Launch();
    else
        LaunchInto(run.scene);
    int left = kFrames;
    while (left > 0) {
        Gesture(left);
        ASSERT_GE(Monitor::score, 0) << engine().activeSceneName();
        ASSERT_TRUE(std::isfinite(Monitor::damagePerShoot) && Monitor::damagePerShoot >= 0)
            << Monitor::damagePerShoot;
        // A gun waits between shots (endlessly only with no rate stored) and counts its
        // bullets from zero up.
        for (Gun* gun : engine().FindEvery<Gun>()) {
            if (gun->selectedGun == 0) continue;  // not loaded with a gun's stats yet
            ASSERT_GT(gun->shootDelay, 0);        // NaN fails too
            ASSERT_TRUE(std::isfinite(gun->reloadDuration) && gun->reloadDuration >= 0);
            ASSERT_GE(gun->loadedBullets, 0);
            ASSERT_GE(gun->remainingBullets, 0);
        }
    }
    EXPECT_GE(settings().GetInt("availableBalance"), 0);
    EXPECT_FALSE(log().Contains("couldn't be loaded")) << engine().activeSceneName();
    // What the game wrote during the run holds within its key's range.
    for (const lf::Settings::Entry& e : settings().All()) {
        bool unchanged = false;
        for (const lf::Settings::Entry& b : before)
            unchanged |= b.key == e.key && Same(b.value, e.value);
        auto key = StoredKeys::Lookup(e.key);
        if (unchanged || !key || key->type == StoredKeys::Type::String) continue;
        const double v = std::holds_alternative<int>(e.value)     ? std::get<int>(e.value)
                         : std::holds_alternative<float>(e.value) ? std::get<float>(e.value)
                                                                  : std::nan("");
        EXPECT_TRUE(key->range.Holds(v)) << e.key << " written as " << v;
    }
}

std::vector<MonkeyRun> EveryScene() {
    std::vector<MonkeyRun> runs;
    lf::SceneRegistry scenes;
    auto content = GameContent::Load();
    if (!content) return runs;
    RegisterGameScenes(scenes, *content);
    unsigned seed = 1;
    for (const std::string& scene : scenes.Names())
        for (Save save : {Save::fresh, Save::played, Save::atTheCap, Save::garbage})
            for (int k = 0; k < 3; ++k) runs.push_back({scene, save, seed++});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest, ::testing::ValuesIn(EveryScene()), NameOf);

}  // namespace
