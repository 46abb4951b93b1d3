// Writes arbitrary bytes as a settings file, opens it as the game does and reads every
// key back: a damaged file is set aside or read, never a crash.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/SqliteSettings.h"

namespace {

// One scratch folder for the whole run, emptied before each input and removed at exit.
class Scratch {
public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lanefire-fuzz-settings-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Empty() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
        return path_;
    }

private:
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    const std::filesystem::path& dir = scratch.Empty();
    {
        std::ofstream out(dir / "settings.db", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    lf::CapturedLog log;
    std::unique_ptr<lf::Settings> store = lf::SqliteSettings::Open(dir, log, 0x4C414E45);
    if (!store) __builtin_trap();
    for (const lf::Settings::Entry& entry : store->All()) {
        if (!store->Find(entry.key)) __builtin_trap();
        (void)store->GetInt(entry.key);
        (void)store->GetFloat(entry.key);
        (void)store->GetString(entry.key);
    }
    return 0;
}
