#include "app/Application.h"

#include <cstdio>
#include <memory>

#include "app/RunDump.h"
#include "platform/core/Engine.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SqliteSettings.h"
#include "scenes/GameScenes.h"

namespace {
constexpr const char* kFirstScene = "FirstScene";

int Fail(const std::string& message) {
    std::fprintf(stderr, "lanefire: %s\n", message.c_str());
    return 2;
}
}  // namespace

int RunApplication(const CommandLine& options) {
    lf::SceneRegistry scenes;
    RegisterGameScenes(scenes);
    if (options.scene && !scenes.Has(*options.scene)) return Fail("no scene named '" + *options.scene + "'");

    auto log = std::make_unique<lf::StderrLog>();
    lf::Services services;
    services.settings = lf::SqliteSettings::Open(options.dataDir.value_or(lf::DefaultDataDir()), *log);
    for (const SettingOverride& s : options.settings) services.settings->Set(s.key, s.value);
    services.log = std::move(log);
    if (options.headless)
        services.clock = std::make_unique<lf::FixedStepClock>(60);
    else
        services.clock = std::make_unique<lf::RealClock>();
    if (options.seed) services.seed = *options.seed;

    lf::Engine engine(std::move(services));
    for (const std::string& name : scenes.Names()) engine.scenes().Register(name, scenes.BuilderOf(name));

    auto done = [&] {
        return engine.quitRequested() || (options.frames && engine.time().frameCount() >= *options.frames);
    };
    engine.LoadSceneNow(kFirstScene);
    if (options.scene && *options.scene != kFirstScene) {
        // The launch's first frame sets up the kept objects, then the scene is entered.
        if (!done()) engine.Step();
        engine.LoadSceneNow(*options.scene);
    }
    while (!done()) engine.Step();

    if (options.dump) {
        std::string error = WriteRunDump(engine, *options.dump);
        if (!error.empty()) {
            std::fprintf(stderr, "lanefire: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
