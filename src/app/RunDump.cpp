/*
 * Gathers the state of a run into one JSON object, turns it into text and writes it to a file,
 * each step built on the one before. The ordered JSON type keeps keys in the order they are added,
 * so the layout is the same from one dump to the next. A service the engine does not have yields
 * an empty object under its key, not a missing key.
 */
#include "app/RunDump.h"

#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneSnapshot.h"
#include "platform/files/RegularFileWriter.h"
#include "platform/settings/Settings.h"
#include "state/GameStatics.h"
#include "state/StatDump.h"

namespace {

// What the advert network was asked for and has on screen.
nlohmann::ordered_json SnapshotAdverts(const lf::Engine& engine) {
    // Starts as an object because a default JSON value is null, and the early return below would
    // then write null instead of {}.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    const lf::AdvertService* ads = engine.Find<lf::AdvertService>();
    if (!ads) return out;
    out["network"] = ads->name();
    nlohmann::ordered_json banners = nlohmann::ordered_json::array();
    for (const lf::Banner& b : ads->banners())
        banners.push_back(
            {{"id", b.id}, {"anchor", static_cast<int>(b.anchor)}, {"visible", b.visible}});
    out["banners"] = std::move(banners);
    for (auto [kind, name] : {std::pair{lf::AdvertKind::interstitial, "interstitial"},
                              std::pair{lf::AdvertKind::rewardedVideo, "rewardedVideo"}})
        out[name] = {{"loadsAsked", ads->loadsAsked(kind)},
                     {"shown", ads->shown(kind)},
                     {"ready", ads->IsReady(kind)}};
    return out;
}

}  // namespace

nlohmann::ordered_json SnapshotRun(const lf::Engine& engine) {
    nlohmann::ordered_json dump;
    dump["frame"] = engine.time().frameCount();
    dump["scene"] = engine.activeSceneName();
    dump["statics"] = GameStatics::DumpAll();
    // The keys come unique and sorted, so each is appended: looking it up first, as
    // operator[] of an ordered object does, would make the dump quadratic in their number.
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    // get_ref throws if the value is not of the type asked for, so `settings` must already be an
    // object here.
    auto& entries = settings.get_ref<nlohmann::ordered_json::object_t&>();
    const lf::Settings* stored = engine.Find<lf::Settings>();
    // The loop runs over its own temporary list, so moving keys and values out of it leaves the
    // stored settings alone.
    for (auto& entry : stored ? stored->All() : std::vector<lf::Settings::Entry>{})
        std::visit(
            [&](auto& v) {
                // Put straight into JSON, a float is widened to double and 0.1f would print as
                // 0.10000000149011612.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    entries.emplace_back(std::move(entry.key), StatDump::Decimal(v));
                else
                    entries.emplace_back(std::move(entry.key), std::move(v));
            },
            entry.value);
    dump["settings"] = std::move(settings);
    dump["adverts"] = SnapshotAdverts(engine);
    dump["objects"] = lf::SnapshotObjects(engine);
    return dump;
}

std::string RunDumpText(const lf::Engine& engine) {
    return SnapshotRun(engine).dump(2, ' ', false,
                                    nlohmann::ordered_json::error_handler_t::replace) +
           '\n';
}

lf::Status WriteRunDump(const lf::Engine& engine, const std::filesystem::path& file) {
    lf::Status written = lf::WriteRegularFile(file, RunDumpText(engine));
    if (!written) return lf::Error{"the dump: " + written.error().message};
    return written;
}
