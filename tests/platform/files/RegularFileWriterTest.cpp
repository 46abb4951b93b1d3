/*
 * Checks that WriteRegularFile either puts the whole new contents in place or fails and leaves the
 * folder as it was. The tests count the folder's entries to catch leftover temporaries. The
 * refusal cases each put a folder, link or pipe at the target and compare its kind before and
 * after the write.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files/RegularFileWriter.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;
using lf::test::ScratchDir;

namespace {

// Only the files a test made itself: a temporary left behind would show here.
std::size_t EntriesIn(const fs::path& dir) {
    std::size_t n = 0;
    // The iterator skips "." and ".." and doesn't descend, so an empty folder counts as 0.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(RegularFileWriterTest, MakesANewFileAndReplacesAnOldOneWhole) {
    ScratchDir dir;
    const fs::path target = dir / "shot.png";
    ASSERT_TRUE(lf::WriteRegularFile(target, "first, longer contents"));
    EXPECT_EQ(lf::test::ReadBytes(target), "first, longer contents");

    // Six bytes replace 22, so writing over the old file without shortening it would leave a tail
    // that shows here.
    ASSERT_TRUE(lf::WriteRegularFile(target, "second"));
    EXPECT_EQ(lf::test::ReadBytes(target), "second");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(RegularFileWriterTest, ANewFileGetsTheUsualPermissionsNotPrivateOnes) {
    ScratchDir dir;
    // The mask belongs to the whole process. A known value makes the result predictable, 0666
    // without 022 being 0644, and it is put back before the first assertion, which could leave the
    // test early.
    const mode_t mask = ::umask(022);
    const fs::path target = dir / "dump.json";
    const auto written = lf::WriteRegularFile(target, "{}");
    ::umask(mask);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

struct Kept {
    const char* name;
    // Makes the thing at `at` that must survive the write untouched.
    void (*make)(const fs::path& dir, const fs::path& at);
};

void Folder(const fs::path&, const fs::path& at) {
    fs::create_directory(at);
}
void LinkToAFile(const fs::path& dir, const fs::path& at) {
    // The link's target sits in the same folder, so this case starts with two entries and the
    // others with one.
    lf::test::WriteBytes(dir / "saves.db", "precious");
    fs::create_symlink(dir / "saves.db", at);
}
void Fifo(const fs::path&, const fs::path& at) {
    ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
}

class RegularFileWriterRefusal : public ::testing::TestWithParam<Kept> {};

TEST_P(RegularFileWriterRefusal, LeavesWhatIsThereAndNoTemporary) {
    ScratchDir dir;
    const fs::path target = dir / "out.png";
    GetParam().make(dir.path(), target);
    const std::size_t before = EntriesIn(dir.path());
    // symlink_status doesn't follow links. Plain status would call the link a regular file and
    // miss its being replaced by one.
    const fs::file_type kind = fs::symlink_status(target).type();

    const auto written = lf::WriteRegularFile(target, "new bytes");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("out.png"), std::string::npos);
    EXPECT_EQ(fs::symlink_status(target).type(), kind);
    EXPECT_EQ(EntriesIn(dir.path()), before);
    // Only the link case makes this file; a write that followed the link would have changed it.
    if (fs::exists(dir / "saves.db")) {
        EXPECT_EQ(lf::test::ReadBytes(dir / "saves.db"), "precious");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, RegularFileWriterRefusal,
                         ::testing::Values(Kept{"Folder", Folder}, Kept{"LinkToAFile", LinkToAFile},
                                           Kept{"Fifo", Fifo}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegularFileWriterTest, AMissingFolderFailsNamingTheTarget) {
    ScratchDir dir;
    const auto written = lf::WriteRegularFile(dir / "no-such" / "out.png", "x");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("out.png"), std::string::npos);
    // The missing parent folder must not be created along the way either.
    EXPECT_EQ(EntriesIn(dir.path()), 0u);
}

}  // namespace
