#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/settings/MemorySettings.h"
#include "platform/store/ScriptedPurchaseService.h"
#include "scenes/GameScenes.h"
#include "state/GameStatics.h"

// A headless game: fixed 1/60 s frames, in-memory settings, a captured log, every
// scene registered and every shared field back to a fresh start.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        GameStatics::ResetAll();
        lf::Services services;
        auto log = std::make_unique<lf::CapturedLog>();
        log_ = log.get();
        services.log = std::move(log);
        auto settings = std::make_unique<lf::MemorySettings>();
        settings_ = settings.get();
        services.Provide<lf::Settings>(std::move(settings));
        // The store sells the game's own catalogue; a test may plug in another one.
        auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
        if (!catalogue) ADD_FAILURE() << catalogue.error().message;
        services.Provide<lf::PurchaseService>(std::make_unique<lf::ScriptedPurchaseService>(
            catalogue ? std::move(*catalogue) : lf::StoreCatalogue{}));
        engine_ = std::make_unique<lf::Engine>(std::move(services));
        Content().GuardSavedValues(*engine_);
        RegisterGameScenes(engine_->scenes(), Content());
    }
    ~GameFixture() override {
        engine_.reset();
        GameStatics::ResetAll();
    }

    // Launches as a player does: the first scene and one frame of it.
    void Launch() {
        engine_->LoadSceneNow("FirstScene");
        engine_->Step();
    }
    // Launches, then enters `scene` as the menus would and runs its first frame.
    void LaunchInto(const std::string& scene) {
        Launch();
        engine_->LoadScene(scene);
        engine_->Step();  // the load happens at the end of this frame
        engine_->Step();
    }

    // A finger taps the middle of the named object's layout rect, then lifts.
    void Tap(const std::string& name) {
        lf::SceneObject* o = engine().Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->activeInScene()) << name;
        glm::vec4 r = o->Find<lf::LayoutRect>()->ScreenRect();
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectTouch(0, {r.x + r.z / 2, r.y + r.w / 2});
        engine().Step();
        in.InjectTouchEnd(0);
        engine().StepFrames(2);
    }

    // The real tables from the data folder, loaded once.
    static const GameContent& Content() {
        static const GameContent content = [] {
            auto loaded = GameContent::Load();
            if (!loaded) {
                ADD_FAILURE() << loaded.error().message;
                return GameContent{};
            }
            return std::move(loaded).value();
        }();
        return content;
    }

    lf::Engine& engine() { return *engine_; }
    lf::Settings& settings() { return *settings_; }
    lf::CapturedLog& log() { return *log_; }

private:
    lf::CapturedLog* log_ = nullptr;
    lf::Settings* settings_ = nullptr;
    std::unique_ptr<lf::Engine> engine_;
};
