#include "app/AutoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace {

// A person's hand: a tap lasts a few frames, the next look comes a moment later.
constexpr int kTapFrames = 3;
constexpr int kAfterTapFrames = 24;
constexpr int kSettleFrames = 6;
constexpr float kReachSlackPixels = 30;
// Longer than the slowest gun's time between shots.
constexpr double kSilentGunSeconds = 1.5;
// Reaction to a new car, seconds: the least and the spread.
constexpr double kReactMin = 0.22, kReactSpread = 0.2;
// Aim error in pixels at accuracy 1 (one standard deviation), and how close the crosshair
// must be to the aimed point before the thumb goes on the fire button.
constexpr float kAimErrorPixels = 14;
constexpr float kFireWithinPixels = 36;
// Of the remaining distance, how much one frame's drag closes, and the most pixels a
// finger moves in one frame.
constexpr float kAimGain = 0.35f;
constexpr float kMaxDragPixels = 40;
// Nothing changing on screen for this long is a stuck run.
constexpr double kStuckSeconds = 240;
// A shop visit that has not reached the play button by then goes to play as it is.
constexpr int kShopStepsMax = 400;
constexpr int kWantedBullets = 300;
// Cash kept back after a gun is bought, for its bullets.
constexpr long kBulletReserve = 300;

constexpr int kAimFinger = 1, kFireFinger = 0, kTapFinger = 2;

// The numbers in a text, in order ("12/300" gives 12 and 300).
std::vector<long> Numbers(const std::string& text) {
    std::vector<long> out;
    long value = -1;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            if (value > 1000000000L) value = 1000000000L;
        } else if (value >= 0) {
            out.push_back(value);
            value = -1;
        }
    }
    if (value >= 0) out.push_back(value);
    return out;
}

bool Inside(const glm::vec4& r, glm::vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.z && p.y < r.y + r.w;
}

// The text of a named piece, or the text drawn on it (a counter's figure on its panel).
std::string TextOf(const SeenScreen& seen, const char* name) {
    const SeenScreen::Piece* p = seen.FindNamed(name);
    if (!p) return {};
    if (!p->text.empty()) return p->text;
    for (const SeenScreen::Piece& q : seen.pieces)
        if (!q.text.empty() && Inside(p->rect, q.centre())) return q.text;
    return {};
}

int LevelOf(const std::string& scene) {
    const std::string prefix = "Level_";
    if (scene.rfind(prefix, 0) != 0) return 0;
    auto n = Numbers(scene.substr(prefix.size()));
    return n.empty() ? 0 : static_cast<int>(n.front());
}

}  // namespace

AutoPlayer::AutoPlayer(Options options)
    : options_(options),
      rng_(options.seed * 2654435761u + 1),
      trace_(std::getenv("LANEFIRE_AUTOPLAY_TRACE") != nullptr) {}

float AutoPlayer::Uniform() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return static_cast<float>(rng_ >> 40) / static_cast<float>(1u << 24);
}

float AutoPlayer::Gauss() {
    float u = std::max(Uniform(), 1e-6f), v = Uniform();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

bool AutoPlayer::Tap(const SeenScreen::Piece* piece) {
    if (!piece) return false;
    // A person taps a button once it has come to rest, not while its panel slides in.
    if (glm::distance(piece->centre(), settling_) > 0.25f || ++settledFrames_ < kSettleFrames) {
        if (glm::distance(piece->centre(), settling_) > 0.25f) settledFrames_ = 0;
        settling_ = piece->centre();
        return true;
    }
    settledFrames_ = 0;
    settling_ = {-1, -1};
    if (trace_)
        std::printf("autoplay: tap '%s' (%s) at %.0f,%.0f\n", piece->text.c_str(),
                    piece->name.c_str(), piece->centre().x, piece->centre().y);
    tapAt_ = piece->centre();
    tapFrames_ = kTapFrames;
    input_->InjectTouch(kTapFinger, tapAt_);
    return true;
}

void AutoPlayer::LiftAimAndFire() {
    if (aimDown_) input_->InjectTouchEnd(kAimFinger);
    if (fireDown_) input_->InjectTouchEnd(kFireFinger);
    aimDown_ = fireDown_ = false;
    target_.reset();
}

void AutoPlayer::Finish(bool cleared, const std::string& why) {
    finished_ = true;
    cleared_ = cleared;
    stuck_ = why;
    LiftAimAndFire();
}

void AutoPlayer::Act(lf::Engine& engine) {
    if (finished_) return;
    input_ = &engine.Get<lf::Input>();
    const double now = engine.time().realSinceStart();
    if (tapFrames_ > 0) {
        if (--tapFrames_ == 0) {
            input_->InjectTouchEnd(kTapFinger);
            waitFrames_ = kAfterTapFrames;
        } else {
            input_->InjectTouch(kTapFinger, tapAt_);
        }
    }
    SeenScreen seen = ReadScreen(engine);
    if (seen.scene != scene_) {
        if (trace_) std::printf("autoplay: %s\n", seen.Describe().c_str());
        scene_ = seen.scene;
        lastChange_ = now;
        shopSteps_ = 0;
        shopPhase_ = ShopPhase::buyGun;
        gunTries_ = packsBought_ = 0;
        LiftAimAndFire();
    }
    if (now - lastChange_ > kStuckSeconds) {
        Finish(false, "nothing moved on for " + std::to_string(static_cast<int>(kStuckSeconds)) +
                          " s; " + seen.Describe());
        return;
    }
    if (int level = LevelOf(seen.scene)) {
        OnLevel(engine, seen, level);
        return;
    }
    if (tapFrames_ > 0 || waitFrames_-- > 0) return;
    if (seen.scene == "GunSelection") {
        OnShop(seen);
        return;
    }
    if (AnswerDialogs(seen)) return;
    OnMenu(seen);
}

bool AutoPlayer::AnswerDialogs(const SeenScreen& seen) {
    // Adverts and offers are closed; no cash is ever bought.
    for (const char* words : {"NOT NOW", "CLOSE", "SKIP", "NO THANKS", "CANCEL", "OK", "RESUME"})
        if (const SeenScreen::Piece* p = seen.FindText(words))
            if (p->text == words) return Tap(p);
    return false;
}

void AutoPlayer::OnMenu(const SeenScreen& seen) {
    if (seen.scene == "FirstScene") {
        if (TapText(seen, "CONTINUE") || TapText(seen, "PLAY")) return;
    }
    // The map runs into the level by itself; anywhere else, back to the game.
    if (seen.scene == "HelpScene" || seen.scene == "Shop") TapText(seen, "BACK");
}

void AutoPlayer::OnShop(const SeenScreen& seen) {
    if (++shopSteps_ > kShopStepsMax) {
        TapText(seen, "PLAY  >");
        return;
    }
    if (seen.FindText("BUY THIS GUN?")) {
        TapText(seen, "BUY");
        return;
    }
    if (seen.FindText("NOT ENOUGH CASH")) {
        shopPhase_ = ShopPhase::play;
        TapText(seen, "CLOSE");
        return;
    }
    if (AnswerDialogs(seen)) return;
    long cash = 0;
    if (auto n = Numbers(TextOf(seen, "label_availableBalance")); !n.empty()) cash = n.front();
    // Each visible tile: locked (its price shows) or owned (its bullets show).
    struct Tile {
        int number;
        const SeenScreen::Piece* piece;
        bool locked;
        long figure;
    };
    std::vector<Tile> tiles;
    for (const SeenScreen::Piece& p : seen.pieces) {
        if (p.name.rfind("Tile", 0) != 0) continue;
        auto n = Numbers(p.name);
        if (n.empty()) continue;
        Tile t{static_cast<int>(n.front()), &p, false, -1};
        for (const SeenScreen::Piece& q : seen.pieces) {
            if (!Inside(p.rect, q.centre())) continue;
            if (q.text == "PRICE") t.locked = true;
            if (q.name == "Bullets")
                if (auto f = Numbers(q.text); !f.empty()) t.figure = f.front();
        }
        tiles.push_back(t);
    }
    std::sort(tiles.begin(), tiles.end(),
              [](const Tile& a, const Tile& b) { return a.number < b.number; });
    auto owned = [&](int n) {
        for (const Tile& t : tiles)
            if (t.number == n) return !t.locked;
        return n == 1;
    };
    const Tile* best = nullptr;
    for (const Tile& t : tiles)
        if (!t.locked) best = &t;
    switch (shopPhase_) {
        case ShopPhase::buyGun: {
            // The next gun in the chain when it is affordable with cash left for bullets.
            const Tile* next = nullptr;
            for (const Tile& t : tiles)
                if (t.locked && t.figure > 0 && owned(t.number - 1) &&
                    t.figure + kBulletReserve <= cash)
                    next = &t;
            if (!next || gunTries_ >= 6) {
                shopPhase_ = ShopPhase::select;
                return;
            }
            // Its price shows on the lock panel once it is chosen.
            auto shown = Numbers(TextOf(seen, "label_unlockPrice"));
            if (seen.FindText("BUY GUN") && !shown.empty() && shown.front() == next->figure)
                TapText(seen, "BUY GUN");
            else
                Tap(next->piece);
            if (tapping()) ++gunTries_;
            return;
        }
        case ShopPhase::select:
            if (!best || (Tap(best->piece) && tapping())) shopPhase_ = ShopPhase::bullets;
            return;
        case ShopPhase::bullets:
            if (best && best->figure >= 0 && best->figure < kWantedBullets && packsBought_ < 12 &&
                cash >= kBulletReserve / 4) {
                if (TapText(seen, "BUY BULLETS") && tapping()) ++packsBought_;
                return;
            }
            shopPhase_ = ShopPhase::play;
            return;
        case ShopPhase::play:
            TapText(seen, "PLAY  >");
            return;
    }
}

void AutoPlayer::OnLevel(lf::Engine& engine, const SeenScreen& seen, int level) {
    const double now = engine.time().time();
    if (level != level_) {
        level_ = level;
        lowestBarrel_ = 1e9f;
        levelStart_ = now;
        levelOver_ = false;
        lastKills_.clear();
        hudKills_.clear();
        hudBullets_.clear();
        hudCash_.clear();
    }
    // The HUD goes when the result shows: its last figures are the level's.
    for (auto [name, kept] :
         {std::pair{"text_enemiesKilled", &hudKills_}, std::pair{"text_bulletInfo", &hudBullets_},
          std::pair{"text_cash", &hudCash_}})
        if (std::string t = TextOf(seen, name); !t.empty()) *kept = t;
    const std::string kills = hudKills_;
    if (kills != lastKills_) {
        lastKills_ = kills;
        lastChange_ = engine.time().realSinceStart();
    }
    const bool won = seen.FindText("LEVEL CLEAR") != nullptr;
    const bool lost = seen.FindText("WRECKED") != nullptr;
    if (won || lost) {
        if (!levelOver_) EndLevel(level, won, now);
        if (finished_) return;
        LiftAimAndFire();
        if (tapFrames_ > 0 || waitFrames_-- > 0) return;
        // An advert over the result panel is closed first.
        if (AnswerDialogs(seen)) return;
        TapText(seen, won ? "NEXT LEVEL" : "RESTART");
        return;
    }
    if (levelOver_) {
        // A restart: the same level again.
        levelOver_ = false;
        levelStart_ = now;
    }
    const bool busy = tapFrames_ > 0 || waitFrames_-- > 0;
    // A dialog over the level: the low-ammo one is answered by buying bullets.
    if (seen.FindText("GUN SHOP") && seen.FindText("BUY BULLETS")) {
        LiftAimAndFire();
        if (!busy) TapText(seen, "BUY BULLETS");
        return;
    }
    if (seen.FindText("BUY CASH") || seen.FindText("PAUSED") || seen.FindText("TAP TO START")) {
        LiftAimAndFire();
        if (busy) return;
        if (seen.FindText("BUY CASH"))
            TapText(seen, "GUN SHOP");
        else if (seen.FindText("TAP TO START"))
            TapText(seen, "TAP TO START");
        else
            TapText(seen, "RESUME");
        return;
    }
    if (!busy && AnswerDialogs(seen)) {
        LiftAimAndFire();
        return;
    }
    // Reload when the clip is empty and bullets are left.
    auto clip = Numbers(TextOf(seen, "text_bulletInfo"));
    if (!busy && clip.size() >= 2 && clip[1] > 0 && (clip[0] == 0 || (clip[0] <= 3 && !fireDown_)))
        if (const SeenScreen::Piece* reload = seen.FindNamed("ReloadButton")) Tap(reload);
    Fight(seen, now);
}

void AutoPlayer::Fight(const SeenScreen& seen, double now) {
    // The nearest car still in the fight.
    // The gun only dips so far: the lowest the barrel has been seen to point is learnt, and a
    // car below it (right behind the bumper) is left for one the gun can reach.
    for (const SeenScreen::Vehicle& v : seen.enemies)
        lowestBarrel_ = std::min(lowestBarrel_, v.barrel.y);
    auto reachable = [&](const SeenScreen::Vehicle& v) {
        return v.point.y >= lowestBarrel_ - kReachSlackPixels;
    };
    const SeenScreen::Vehicle* nearest = nullptr;
    for (const SeenScreen::Vehicle& v : seen.enemies)
        if (!v.wrecked && reachable(v) && (!nearest || v.depth < nearest->depth)) nearest = &v;
    if (!nearest)
        for (const SeenScreen::Vehicle& v : seen.enemies)
            if (!v.wrecked && (!nearest || v.depth < nearest->depth)) nearest = &v;
    const SeenScreen::Piece* fire = seen.FindNamed("FireButton");
    if (!nearest || !fire) {
        if (fireDown_) input_->InjectTouchEnd(kFireFinger);
        fireDown_ = false;
        target_.reset();
        return;
    }
    // A different car (it jumped on screen): react before turning to it, with a new error.
    if (!target_ || glm::distance(*target_, nearest->point) > 120) {
        reactUntil_ = now + kReactMin + kReactSpread * Uniform();
        const float scale = kAimErrorPixels / std::max(options_.accuracy, 0.05f);
        aimError_ = {Gauss() * scale, Gauss() * scale};
    }
    target_ = nearest->point;
    if (trace_ && ++traceFrames_ % 30 == 0)
        std::printf(
            "autoplay: aim at %.0f,%.0f barrel %.0f,%.0f depth %.1f of %zu cars, fire %d, bullets "
            "'%s'\n",
            nearest->point.x, nearest->point.y, nearest->barrel.x, nearest->barrel.y,
            nearest->depth, seen.enemies.size(), fireDown_ ? 1 : 0,
            TextOf(seen, "text_bulletInfo").c_str());
    const glm::vec2 aimPoint = nearest->point + aimError_;
    const glm::vec2 miss = aimPoint - nearest->barrel;
    if (now >= reactUntil_) {
        glm::vec2 step = miss * kAimGain;
        const float length = glm::length(step);
        if (length > kMaxDragPixels) step *= kMaxDragPixels / length;
        // The aiming finger works on the left of the screen, clear of the bottom row where
        // the result panel's buttons come up (a finger lifted there would press one); out of
        // room, it lifts and goes back to the middle of its patch, as a thumb does.
        const glm::vec4 pad{seen.size.x * 0.1f, seen.size.y * 0.32f, seen.size.x * 0.35f,
                            seen.size.y * 0.48f};
        if (!aimDown_ || !Inside(pad, aimAt_ + step)) {
            if (aimDown_) {
                input_->InjectTouchEnd(kAimFinger);
                aimDown_ = false;
            } else {
                aimAt_ = {pad.x + pad.z * 0.5f, pad.y + pad.w * 0.5f};
                input_->InjectTouch(kAimFinger, aimAt_);
                aimDown_ = true;
            }
        } else if (glm::length(step) >= 0.5f) {
            aimAt_ += step;
            input_->InjectTouch(kAimFinger, aimAt_);
        }
    }
    const bool onTarget =
        glm::length(nearest->point - nearest->barrel) < kFireWithinPixels + glm::length(aimError_);
    // A held button whose gun does not fire (a press made while play was frozen does not
    // count) is let go and pressed again, as a person does.
    const std::string clip = TextOf(seen, "text_bulletInfo");
    if (clip != heldClip_) {
        heldClip_ = clip;
        clipSince_ = now;
    }
    if (fireDown_ && now - clipSince_ > kSilentGunSeconds) {
        input_->InjectTouchEnd(kFireFinger);
        fireDown_ = false;
        clipSince_ = now;
    } else if (onTarget && !fireDown_) {
        input_->InjectTouch(kFireFinger, fire->centre());
        fireDown_ = true;
        clipSince_ = now;
    } else if (!onTarget && fireDown_) {
        input_->InjectTouchEnd(kFireFinger);
        fireDown_ = false;
    }
}

void AutoPlayer::EndLevel(int level, bool won, double now) {
    levelOver_ = true;
    LevelRecord r;
    r.level = level;
    r.won = won;
    r.kills = hudKills_;
    r.bullets = hudBullets_;
    r.cash = hudCash_;
    r.seconds = now - levelStart_;
    records_.push_back(r);
    std::printf("autoplay: level %d %s kills %s bullets %s cash %s time %.1f s\n", level,
                won ? "won" : "lost", r.kills.c_str(), r.bullets.c_str(), r.cash.c_str(),
                r.seconds);
    std::fflush(stdout);
    if (won) {
        losses_ = 0;
        if (level >= options_.lastLevel) Finish(true, "");
    } else if (++losses_ >= options_.triesPerLevel) {
        Finish(false,
               "level " + std::to_string(level) + " lost " + std::to_string(losses_) + " times");
    }
}

std::string AutoPlayer::Summary() const {
    int won = 0, lost = 0, best = 0;
    double seconds = 0;
    for (const LevelRecord& r : records_) {
        (r.won ? won : lost) += 1;
        if (r.won) best = std::max(best, r.level);
        seconds += r.seconds;
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "autoplay summary: %s; highest level cleared %d of %d; %d won, %d lost; %.0f s "
                  "of play",
                  cleared_ ? "cleared" : "not cleared", best, options_.lastLevel, won, lost,
                  seconds);
    std::string out = line;
    if (!stuck_.empty()) out += "\nautoplay stopped: " + stuck_;
    return out;
}
