#include "app/RunDump.h"

#include <fstream>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/core/SceneSnapshot.h"
#include "state/GameStatics.h"
#include "state/StatDump.h"

nlohmann::ordered_json SnapshotRun(const lf::Engine& engine) {
    nlohmann::ordered_json dump;
    dump["frame"] = engine.time().frameCount();
    dump["scene"] = engine.activeSceneName();
    dump["statics"] = GameStatics::DumpAll();
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    const lf::Settings* stored = engine.Find<lf::Settings>();
    for (const auto& entry : stored ? stored->All() : std::vector<lf::Settings::Entry>{})
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    settings[entry.key] = StatDump::Decimal(v);
                else
                    settings[entry.key] = v;
            },
            entry.value);
    dump["settings"] = settings;
    dump["objects"] = lf::SnapshotObjects(engine);
    return dump;
}

std::string WriteRunDump(lf::Engine& engine, const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return "cannot write the dump to " + temp.string();
        out << SnapshotRun(engine).dump(2) << '\n';
        if (!out.flush()) return "cannot write the dump to " + temp.string();
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) return "cannot move the dump to " + file.string() + ": " + ec.message();
    return "";
}
