#include "app/Application.h"

#include <chrono>
#include <cstdint>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/RunDump.h"
#include "content/ContentWorker.h"
#include "content/LaunchClips.h"
#include "platform/ads/DesktopAdvertService.h"
#include "platform/ads/ScriptedAdvertService.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/files/FileLog.h"
#include "platform/gui/UiSystem.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GlRenderer.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/MemorySettings.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/store/DesktopPurchaseService.h"
#include "platform/store/ScriptedPurchaseService.h"
#include "platform/system/AddressOpener.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

namespace {

// The game's identity, which the engine is told rather than knows: the window's title, the
// folder its saves live in, and the mark on its settings file ("LANE").
constexpr const char* kTitle = "Lanefire";
constexpr const char* kDataFolder = "lanefire";
constexpr std::int32_t kSaveFileId = 0x4C414E45;

constexpr const char* kLogFile = "lanefire.log";

constexpr const char* kFirstScene = "FirstScene";

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "lanefire: %s\n", message.c_str());
    return status;
}

// A window in play; offscreen for a headless screenshot; nothing (an empty renderer) for any
// other headless run.
lf::Result<std::unique_ptr<lf::GlRenderer>> OpenRenderer(const CommandLine& options) {
    if (options.headless && !options.screenshot) return std::unique_ptr<lf::GlRenderer>();
    lf::WindowOptions window;
    window.title = kTitle;
    window.fullscreen = options.fullscreen;
    if (options.width) window.width = *options.width;
    if (options.height) window.height = *options.height;
    if (options.headless) {
        window.hidden = true;
        window.videoDriver = "offscreen";
        window.vsync = false;
    }
    auto made = lf::GlRenderer::Create(window);
    if (!made && options.screenshot && !options.headless) {
        // No display to open a window on: the screenshot is drawn offscreen instead.
        window.hidden = true;
        window.videoDriver = "offscreen";
        made = lf::GlRenderer::Create(window);
    }
    if (!made) return made.error();
    std::unique_ptr<lf::GlRenderer> renderer = std::move(*made);
    renderer->SetUiSource(
        [](lf::Engine& e, lf::UiDrawList& list) { e.Get<lf::UiSystem>().Collect(list); });
    if (options.screenshot) renderer->SetKeepLastFrame(true);
    return renderer;
}

lf::Result<std::unique_ptr<lf::Input>> OpenInput(const CommandLine& options,
                                                 lf::GlRenderer* renderer) {
    if (options.input) {
        auto script = lf::ScriptInputSource::Load(options.input->string());
        if (!script) return script.error();
        return std::unique_ptr<lf::Input>(std::move(script).value());
    }
    if (!renderer || options.headless) return std::unique_ptr<lf::Input>();
    auto input = std::make_unique<lf::SdlInputSource>();
    lf::Window& window = renderer->window();
    input->AddEventListener([&window](const SDL_Event& event) { window.HandleEvent(event); });
    return std::unique_ptr<lf::Input>(std::move(input));
}

// The debug log goes to a file next to the saves and to the terminal only with --verbose;
// warnings (saves that cannot be written, no sound) always reach the terminal. A headless run
// that keeps its settings in memory keeps no log file either.
std::unique_ptr<lf::Log> OpenLog(const CommandLine& options) {
    lf::FileLogOptions log;
    log.echo = options.verbose;
    std::filesystem::path folder;
    if (options.dataDir)
        folder = *options.dataDir;
    else if (!options.headless || options.playerSaves)
        folder = lf::DefaultDataDir(kDataFolder);
    return std::make_unique<lf::FileLog>(folder.empty() ? folder : folder / kLogFile, log);
}

// A headless run is a test or a tool: it leaves the player's saves alone unless told
// otherwise with --data-dir or --player-saves.
std::optional<std::filesystem::path> SaveFolder(const CommandLine& options) {
    if (options.dataDir) return *options.dataDir;
    if (options.headless && !options.playerSaves) return std::nullopt;
    return lf::DefaultDataDir(kDataFolder);
}
std::unique_ptr<lf::Settings> OpenSettings(const CommandLine& options, lf::Log& log) {
    if (auto folder = SaveFolder(options))
        return lf::SqliteSettings::Open(*folder, log, kSaveFileId);
    return std::make_unique<lf::MemorySettings>();
}
// Progression reports go beside the saves; a run that keeps no saves keeps no reports. With
// --analytics-url they are also sent to a collector, queued beside the saves until it has them
// (in memory only for a run that keeps no saves).
constexpr const char* kUploadQueueFile = "analytics-queue.jsonl";
std::unique_ptr<lf::Analytics> OpenAnalytics(const CommandLine& options) {
    const auto folder = SaveFolder(options);
    std::unique_ptr<lf::Analytics> analytics =
        folder
            ? std::make_unique<lf::JsonLinesAnalytics>(*folder / lf::JsonLinesAnalytics::kFileName)
            : lf::Analytics::CreateDefault();
    if (options.analyticsUrl) {
        lf::UploadOptions upload;
        upload.url = *options.analyticsUrl;
        if (folder) upload.queueFile = *folder / kUploadQueueFile;
        analytics->SendTo(std::make_unique<lf::AnalyticsUploader>(std::move(upload)));
    }
    return analytics;
}
// --- the store. In play the desktop store, which asks the player to confirm and charges
// nothing; headless a scripted one that cancels every purchase, or answers as
// $LANEFIRE_STORE_ANSWER says (succeed, cancel, fail, never). An unreadable catalogue
// leaves the game playable with a store that cannot connect, and says why.
std::unique_ptr<lf::PurchaseService> OpenStore(const CommandLine& options) {
    auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
    if (!catalogue)
        std::fprintf(stderr, "lanefire: the store is closed: %s\n",
                     catalogue.error().message.c_str());
    if (!options.headless)
        return catalogue ? std::make_unique<lf::DesktopPurchaseService>(std::move(*catalogue))
                         : std::make_unique<lf::DesktopPurchaseService>(catalogue.error());
    auto answer = lf::ScriptedPurchaseService::Answer::cancel;
    if (const char* word = std::getenv("LANEFIRE_STORE_ANSWER"))
        if (!lf::ScriptedPurchaseService::ParseAnswer(word, answer))
            std::fprintf(stderr,
                         "lanefire: LANEFIRE_STORE_ANSWER is '%s', not succeed, cancel, fail or "
                         "never; the store cancels\n",
                         word);
    auto store = std::make_unique<lf::ScriptedPurchaseService>(
        catalogue ? std::move(*catalogue) : lf::StoreCatalogue{}, answer);
    store->SetConnectionFails(!catalogue);
    return store;
}

// --- the adverts. In play the desktop network, which serves the game's own adverts from
// data/adverts.json; headless a scripted one whose adverts load and close by themselves, or
// as $LANEFIRE_ADS says (ready, fail, never, noreward; desktop for the desktop network, e.g.
// for screenshots). $LANEFIRE_AD_FAILURE_RATE (0..1) sets the desktop network's share of
// failed loads.
std::unique_ptr<lf::AdvertService> OpenAdverts(const CommandLine& options) {
    const char* word = std::getenv("LANEFIRE_ADS");
    const bool desktop = !options.headless || (word && std::string_view(word) == "desktop");
    if (desktop) {
        auto content = lf::AdvertContent::Load(GameContent::DataDir() / "adverts.json");
        if (!content)
            std::fprintf(stderr, "lanefire: no adverts to show: %s\n",
                         content.error().message.c_str());
        auto network = std::make_unique<lf::DesktopAdvertService>(
            content ? std::move(*content) : lf::AdvertContent{}, options.seed.value_or(1));
        if (const char* rate = std::getenv("LANEFIRE_AD_FAILURE_RATE")) {
            char* end = nullptr;
            const float value = std::strtof(rate, &end);
            if (end != rate && *end == '\0' && value >= 0 && value <= 1)
                network->SetLoadFailureRate(value);
            else
                std::fprintf(stderr,
                             "lanefire: LANEFIRE_AD_FAILURE_RATE is '%s', not a number 0..1; "
                             "ignored\n",
                             rate);
        }
        return network;
    }
    lf::ScriptedAdvertService::Script script;
    if (word && !lf::ScriptedAdvertService::ParseScript(word, script))
        std::fprintf(stderr,
                     "lanefire: LANEFIRE_ADS is '%s', not ready, fail, never, noreward or "
                     "desktop; adverts load and close by themselves\n",
                     word);
    return std::make_unique<lf::ScriptedAdvertService>(script);
}

// --- the network and the system's opener. In play the promotion server is reached for real;
// a headless run stays offline unless --promo-url names a server (which may hand out picture
// addresses of its own), and with only --analytics-url it reaches that collector alone, so
// tests and tools reach nothing by accident. A click opens the store page with the system's
// opener in play, and only writes it to the log headless or with LANEFIRE_OPENER=log.
std::unique_ptr<lf::HttpClient> OpenHttp(const CommandLine& options) {
    if (!options.headless || options.promoUrl) return std::make_unique<lf::CurlHttpClient>();
    if (!options.analyticsUrl) return lf::HttpClient::CreateDefault();
    auto client = std::make_unique<lf::CurlHttpClient>();
    client->AllowOnly({lf::WebAddressOrigin(*options.analyticsUrl)});
    return client;
}
std::unique_ptr<lf::AddressOpener> OpenOpener(const CommandLine& options) {
    const char* choice = std::getenv("LANEFIRE_OPENER");
    if (options.headless || (choice && std::string(choice) == "log"))
        return std::make_unique<lf::RecordingOpener>();
    return std::make_unique<lf::SystemOpener>();
}
}  // namespace

int RunApplication(const CommandLine& options) {
    const auto launched = std::chrono::steady_clock::now();
    // However the run ends, the content thread stops before the program does.
    struct StopsTheContentThread {
        ~StopsTheContentThread() { ContentWorker::Stop(); }
    } contentThread;
    // Made while the content loads and the window opens.
    if (!options.headless) LaunchClips::StartMaking();
    auto content = GameContent::Load();
    if (!content) return Fail(1, content.error().message);
    if (options.promoUrl) content->promo.ReplaceBaseUrl(*options.promoUrl);
    lf::SceneRegistry scenes;
    RegisterGameScenes(scenes, *content);
    if (options.scene && !scenes.Has(*options.scene))
        return Fail(2, "no scene named '" + *options.scene + "'");

    auto opened = OpenRenderer(options);
    if (!opened && !options.headless && !options.screenshot)
        return Fail(1, "cannot open a window: " + opened.error().message +
                           "; to run without one, use --headless (see --help)");
    if (!opened) return Fail(1, "cannot draw: " + opened.error().message);
    std::unique_ptr<lf::GlRenderer> renderer = std::move(*opened);
    lf::GlRenderer* gl = renderer.get();
    auto input = OpenInput(options, gl);
    if (!input) return Fail(2, input.error().message);
    if (options.headless && !options.frames && !options.autoplay)
        std::fprintf(stderr,
                     "lanefire: a headless run without --frames goes on until its input script "
                     "quits or it is interrupted (Ctrl+C)\n");

    std::unique_ptr<lf::Log> log = OpenLog(options);
    lf::Services services;
    auto settings = OpenSettings(options, *log);
    for (const SettingOverride& s : options.settings) settings->Set(s.key, s.value);
    services.Provide<lf::Settings>(std::move(settings));
    lf::AudioOptions sound;
    sound.silent = options.headless;
    services.Provide<lf::Audio>(std::make_unique<lf::Audio>(sound, log.get()));
    services.log = std::move(log);
    services.Provide<lf::Input>(std::move(input).value());
    services.Provide<lf::PurchaseService>(OpenStore(options));
    services.Provide<lf::AdvertService>(OpenAdverts(options));
    services.Provide<lf::HttpClient>(OpenHttp(options));
    services.Provide<lf::AddressOpener>(OpenOpener(options));
    services.Provide<lf::Analytics>(OpenAnalytics(options));
    if (renderer) services.Provide<lf::Renderer>(std::move(renderer));
    if (options.headless)
        services.clock = std::make_unique<lf::FixedStepClock>(60);
    else
        services.clock = std::make_unique<lf::RealClock>();
    if (options.seed) services.seed = *options.seed;

    lf::Engine engine(std::move(services));
    content->GuardSavedValues(engine);
    if (gl)
        engine.screen() = {gl->window().drawableWidth(), gl->window().drawableHeight(),
                           gl->window().dpi()};
    for (const std::string& name : scenes.Names())
        engine.scenes().Register(name, scenes.BuilderOf(name));

    auto done = [&] {
        return engine.quitRequested() ||
               (options.frames && engine.time().frameCount() >= *options.frames);
    };
    // Headless, only the last frame is seen (in the screenshot): it alone is drawn.
    const bool lastFrameOnly = options.headless && gl;
    if (lastFrameOnly) gl->SetDrawing(false);
    // How long a player looks at an empty window: the launch up to its first drawn frame.
    bool firstFrameNoted = !gl || lastFrameOnly;
    auto step = [&] {
        engine.Step();
        if (firstFrameNoted) return;
        firstFrameNoted = true;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - launched);
        engine.log().Write("The first frame was drawn " + std::to_string(ms.count()) +
                           " ms after the launch");
    };
    engine.LoadSceneNow(kFirstScene);
    if (options.scene && *options.scene != kFirstScene) {
        // The launch's first frame sets up the kept objects, then the scene is entered.
        if (!done()) step();
        engine.LoadSceneNow(*options.scene);
    }
    std::optional<AutoPlayer> bot;
    if (options.autoplay) {
        AutoPlayer::Options play;
        play.accuracy = options.autoplayAccuracy;
        play.seed = options.seed.value_or(1);
        play.lastLevel = options.autoplayLevels;
        bot.emplace(play);
    }
    while (!done() && !(bot && bot->finished())) {
        if (bot) bot->Act(engine);
        step();
    }

    if (lastFrameOnly) {
        gl->SetDrawing(true);
        gl->Render(engine);
    }

    int status = 0;
    if (bot) {
        std::printf("%s\n", bot->Summary().c_str());
        if (!bot->cleared()) status = 1;
    }
    if (options.screenshot && gl) {
        lf::Status saved = gl->SaveScreenshot(options.screenshot->string());
        if (!saved) status = Fail(1, "the screenshot: " + saved.error().message);
    }
    if (options.dump) {
        lf::Status written = WriteRunDump(engine, *options.dump);
        if (!written) status = Fail(1, written.error().message);
    }
    return status;
}
