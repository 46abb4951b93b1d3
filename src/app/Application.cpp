#include "app/Application.h"

#include <cstdio>
#include <memory>

#include "app/RunDump.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GlRenderer.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/gui/UiSystem.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

namespace {
constexpr const char* kFirstScene = "FirstScene";

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "lanefire: %s\n", message.c_str());
    return status;
}

// A window in play; offscreen for a headless screenshot; nothing otherwise.
std::unique_ptr<lf::GlRenderer> OpenRenderer(const CommandLine& options, std::string& error) {
    auto create = [&error](const lf::WindowOptions& window) -> std::unique_ptr<lf::GlRenderer> {
        auto made = lf::GlRenderer::Create(window);
        if (made) return std::move(*made);
        error = made.error().message;
        return nullptr;
    };
    if (options.headless && !options.screenshot) return nullptr;
    lf::WindowOptions window;
    window.title = "Lanefire";
    window.fullscreen = options.fullscreen;
    if (options.headless) {
        window.hidden = true;
        window.videoDriver = "offscreen";
        window.vsync = false;
    }
    auto renderer = create(window);
    if (!renderer && options.screenshot && !options.headless) {
        // No display to open a window on: the screenshot is drawn offscreen instead.
        window.hidden = true;
        window.videoDriver = "offscreen";
        renderer = create(window);
    }
    if (renderer) {
        renderer->SetUiSource([](lf::Engine& e, lf::UiDrawList& list) { e.Get<lf::UiSystem>().Collect(list); });
        if (options.screenshot) renderer->SetKeepLastFrame(true);
    }
    return renderer;
}

std::unique_ptr<lf::Input> OpenInput(const CommandLine& options, lf::GlRenderer* renderer,
                                     std::string& error) {
    if (options.input) return lf::ScriptInputSource::Load(options.input->string(), error);
    if (!renderer || options.headless) return nullptr;
    auto input = std::make_unique<lf::SdlInputSource>();
    lf::Window& window = renderer->window();
    input->AddEventListener([&window](const SDL_Event& event) { window.HandleEvent(event); });
    return input;
}
}  // namespace

int RunApplication(const CommandLine& options) {
    auto content = GameContent::Load();
    if (auto* error = std::get_if<std::string>(&content)) return Fail(1, *error);
    lf::SceneRegistry scenes;
    RegisterGameScenes(scenes, std::get<GameContent>(content));
    if (options.scene && !scenes.Has(*options.scene)) return Fail(2, "no scene named '" + *options.scene + "'");

    std::string error;
    auto renderer = OpenRenderer(options, error);
    if (!renderer && (!options.headless || options.screenshot))
        return Fail(1, "cannot draw: " + error);
    lf::GlRenderer* gl = renderer.get();
    auto input = OpenInput(options, gl, error);
    if (options.input && !input) return Fail(2, error);

    auto log = std::make_unique<lf::StderrLog>();
    lf::Services services;
    auto settings = lf::SqliteSettings::Open(options.dataDir.value_or(lf::DefaultDataDir()), *log);
    for (const SettingOverride& s : options.settings) settings->Set(s.key, s.value);
    services.Provide<lf::Settings>(std::move(settings));
    lf::AudioOptions sound;
    sound.silent = options.headless;
    services.Provide<lf::Audio>(std::make_unique<lf::Audio>(sound, log.get()));
    services.log = std::move(log);
    if (input) services.Provide<lf::Input>(std::move(input));
    if (renderer) services.Provide<lf::Renderer>(std::move(renderer));
    if (options.headless)
        services.clock = std::make_unique<lf::FixedStepClock>(60);
    else
        services.clock = std::make_unique<lf::RealClock>();
    if (options.seed) services.seed = *options.seed;

    lf::Engine engine(std::move(services));
    if (gl) engine.screen() = {gl->window().drawableWidth(), gl->window().drawableHeight(), gl->window().dpi()};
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

    int status = 0;
    if (options.screenshot && gl) {
        std::string shotError;
        if (!gl->SaveScreenshot(options.screenshot->string(), &shotError))
            status = Fail(1, "cannot save the screenshot: " + shotError);
    }
    if (options.dump) {
        std::string dumpError = WriteRunDump(engine, *options.dump);
        if (!dumpError.empty()) status = Fail(1, dumpError);
    }
    return status;
}
