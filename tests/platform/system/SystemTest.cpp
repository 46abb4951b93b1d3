// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/system/AddressOpener.h"
#include "platform/system/DeviceId.h"
#include "platform/system/detail/Sha256.h"
#include "support/ScratchDir.h"

namespace {

// Writes two digits for each byte, the high half first: 0xe3 gives 14 and 3, so "e3". The 32 bytes
// make 64 characters.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (auto b : digest) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

// The lengths matter as much as the digests. Padding adds one byte and an 8-byte length: 0 and 3
// bytes still fit one 64-byte block, while 56 + 1 + 8 = 65 spills into a second.
TEST(Sha256, KnownDigests) {
    EXPECT_EQ(Hex(lf::detail::Sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(lf::detail::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(Hex(lf::detail::Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(DeviceId, HidesTheMachineIdAndDiffersPerApplication) {
    lf::test::ScratchDir dir;
    const auto file = dir.path() / "machine-id";
    std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
    const std::string a = lf::AppDeviceId("com.maker.lanefire", file);
    const std::string b = lf::AppDeviceId("com.maker.other", file);
    // The same application and machine file must give the same identifier on every call.
    EXPECT_EQ(a, lf::AppDeviceId("com.maker.lanefire", file));
    EXPECT_NE(a, b);
    // Looks for the first half of the machine id only, so a partial copy is caught as well.
    EXPECT_EQ(a.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(a.size(), 64u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    // No machine id: still an identifier, still the wire form.
    EXPECT_EQ(lf::AppDeviceId("com.maker.lanefire", dir.path() / "absent").size(), 64u);
}

TEST(AddressOpener, OnlyWebAddressesAreOpened) {
    lf::Engine engine;
    // The cast is not checked at run time; it relies on a plain engine supplying the recording
    // opener.
    auto& opener = static_cast<lf::RecordingOpener&>(engine.Get<lf::AddressOpener>());
    EXPECT_TRUE(opener.Open("https://store.example/app?id=com.maker.game"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-h", "", "xdg-open"})
        EXPECT_FALSE(opener.Open(bad)) << bad;
    // Refused addresses leave no record, so only the https one is counted.
    ASSERT_EQ(opener.opened.size(), 1u);
}

TEST(AddressOpener, SystemOpenerRunsTheProgramWithoutAShell) {
    lf::test::ScratchDir dir;
    // A stand-in opener that writes the one argument it got to a file.
    const auto script = dir.path() / "opener";
    const auto out = dir.path() / "seen";
    // printf adds no newline, so the file can be compared with the address exactly. The stream is
    // a temporary and closes at the end of the statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    lf::Engine engine;
    auto& opener =
        engine.Add<lf::AddressOpener>(std::make_unique<lf::SystemOpener>(script.string()));
    // A shell would act on this text: & and ; split commands, and $(touch...) would create the
    // file x, with ${IFS} giving the space. The address must arrive unchanged and x must not
    // appear.
    const std::string address =
        "http://127.0.0.1:9/a?b=1&c=$(touch${IFS}" + (dir.path() / "x").string() + ");d";
    ASSERT_TRUE(opener.Open(address));
    // The program runs in its own process, so the test polls for its file, for about 200 x 10 ms =
    // 2 s at most.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream seen(out);
    std::string got((std::istreambuf_iterator<char>(seen)), {});
    EXPECT_EQ(got, address);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
}

}  // namespace
