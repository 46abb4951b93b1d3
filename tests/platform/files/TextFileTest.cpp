/*
 * Checks that ReadTextFile returns a regular file's bytes unchanged up to a size cap, and that it
 * refuses everything else with a message naming the file. Each refusal case makes one kind of path
 * in a scratch folder and gives the words that the error must contain.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files/TextFile.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;
using lf::test::ScratchDir;

namespace {

TEST(TextFileTest, ReadsAWholeRegularFileUpToTheCap) {
    ScratchDir dir;
    // The zero byte is added by count because a string built from a literal would stop at it. A
    // reader that treated the bytes as a C string would lose the tail.
    const std::string bytes = std::string("{\"a\": 1}\n") + std::string(1, '\0') + "tail";
    lf::test::WriteBytes(dir / "table.json", bytes);

    // The text is 14 bytes long: a cap of 14 lets it through and 13 doesn't, so the cap itself is
    // allowed.
    auto exact = lf::ReadTextFile(dir / "table.json", bytes.size());
    ASSERT_TRUE(exact) << exact.error().message;
    EXPECT_EQ(*exact, bytes);

    auto over = lf::ReadTextFile(dir / "table.json", bytes.size() - 1);
    ASSERT_FALSE(over);
    EXPECT_NE(over.error().message.find("table.json"), std::string::npos);
    EXPECT_NE(over.error().message.find("larger than"), std::string::npos);
}

TEST(TextFileTest, AnEmptyFileIsEmptyText) {
    ScratchDir dir;
    lf::test::WriteBytes(dir / "empty.json", "");
    auto read = lf::ReadTextFile(dir / "empty.json", 16);
    // Empty contents are a success and must not be taken for a failed read.
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_TRUE(read->empty());
}

// What each kind of path that is not a regular file turns into: made in a scratch folder.
struct NotAFile {
    const char* name;
    void (*make)(const fs::path& at);
    const char* says;
};

void MakeFolder(const fs::path& at) {
    fs::create_directory(at);
}
void MakeFifo(const fs::path& at) {
    ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
}
// Leaves the path missing, which must give a different message from a path of the wrong kind.
void MakeNothing(const fs::path&) {}
void LinkToDevice(const fs::path& at) {
    fs::create_symlink("/dev/zero", at);
}

class TextFileRefusal : public ::testing::TestWithParam<NotAFile> {};

// None of these may hang (a FIFO with no writer, an endless device) or read without end.
TEST_P(TextFileRefusal, IsRefusedAtOnceWithTheFileNamed) {
    ScratchDir dir;
    const fs::path path = dir / "input.json";
    GetParam().make(path);
    // Reading the endless device up to this 1 MiB cap could only show that it is too large. The
    // expected words require its kind to be noticed instead.
    auto read = lf::ReadTextFile(path, 1 << 20);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find("input.json"), std::string::npos) << read.error().message;
    EXPECT_NE(read.error().message.find(GetParam().says), std::string::npos)
        << read.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextFileRefusal,
    ::testing::Values(NotAFile{"Folder", MakeFolder, "not a regular file"},
                      NotAFile{"FifoWithNoWriter", MakeFifo, "not a regular file"},
                      NotAFile{"LinkToAnEndlessDevice", LinkToDevice, "not a regular file"},
                      NotAFile{"Missing", MakeNothing, "can't open"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
