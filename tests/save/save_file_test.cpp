/*
 * Tests the save on real files in a temporary folder, through kills, damage, a full disk and a
 * folder that cannot be made. Settings change in memory, commit() writes them, and most tests then
 * open the folder a second time to see what reached the disk. The inner blocks matter: they end
 * one SaveFile before the next is opened on the same folder. takeTrouble() hands over a problem
 * once and then forgets it, so the tests also count how often one is reported.
 */
#include "save/save_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "save/folder_lock.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using Trouble = SaveFile::Trouble;

constexpr IntKey paid{"paid"};
constexpr IntKey received{"received"};
constexpr TextKey receipt{"receipt"};

class Saving : public testing::Test {
protected:
    std::string bytesOf(const std::filesystem::path& relative) const {
        return readFile(folder.path() / relative, 1 << 24).value_or("(missing)");
    }

    test::TempFolder folder;
};

// While this lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // By default this signal would end the process. Ignored, it lets the write fail with an
        // error that the save can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. The hard limit stays, since without privileges a lowered
        // one could not be raised again by the destructor.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(Saving, KeepsValuesWithTheirTypesAndForgetsErasedOnes) {
    const Settings::Values values{{"int", -7},       {"float", 0.25F}, {"whole float", 3.0F},
                                  {"digits", "007"}, {"empty", ""},    {"odd'\"key", std::string("a\0\xFF", 3)}};
    const auto awkwardFolder = folder.path() / "50% off? #1";
    {
        SaveFile save(awkwardFolder);
        for (const auto& [name, value] : values) save.settings().setNamed(name, value);
        save.settings().set(paid, 1);
        // This puts the key on disk first, so that the erasing has something stored to remove.
        save.commit();
        save.settings().erase(paid);
        save.commit();
    }
    SaveFile save(awkwardFolder);
    EXPECT_EQ(save.settings().all(), values);
    // Text is not converted for an integer key: "007" reads as missing and gives the fallback 5,
    // not 7.
    EXPECT_EQ(save.settings().get(IntKey{"digits"}, 5), 5);
    EXPECT_FALSE(save.takeTrouble());
}

[[noreturn]] void buyForEver(const std::filesystem::path& folder, int pipe) {
    SaveFile save(folder);
    while (true) {
        const int count = save.settings().add(paid, 1);
        // With 20,000 bytes that change each time, a commit is long enough for a kill to land
        // inside it.
        save.settings().set(receipt, std::string(20'000, static_cast<char>('a' + count % 26)));
        save.settings().add(received, 1);
        save.commit();
        // Sent only after the commit, so each count that the parent reads is one that must survive
        // the kill.
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(Saving, AKillLosesNoCommittedFrameAndHalvesNone) {
    Random random(1);
    // Kept across rounds, so a child killed before its first commit must still leave the counts of
    // earlier rounds.
    int committed = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) buyForEver(folder.path(), ends[1]);
        // The parent's copy of the writing end must go, or the draining loop below would wait for
        // ever instead of meeting the end of the pipe.
        close(ends[1]);
        // Every other kill waits for a first commit; the rest may also strike while the file is made or recovered.
        if (round % 2 == 1) {
            ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
        }
        usleep(random.range(0, 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) {
        }
        close(ends[0]);

        SaveFile save(folder.path());
        ASSERT_FALSE(save.takeTrouble());
        // The kill may fall between a commit and its report, so the save can be ahead of the pipe
        // but never behind it.
        ASSERT_GE(save.settings().get(paid), committed);
        ASSERT_EQ(save.settings().get(paid), save.settings().get(received));
    }
}

TEST_F(Saving, ADamagedSaveIsSetAsideUntouched) {
    {
        SaveFile save(folder.path());
        for (int key = 0; key < 2000; ++key) save.settings().setNamed("key" + std::to_string(key), key);
        save.commit();
    }
    const std::string sound = bytesOf("save.db");
    // The last two spoil only the first 16 bytes, and only the fourth block of 4096 with the start
    // left sound, so damage further in must be noticed too.
    const std::string damages[] = {
        "",
        "This is no database, although it is long enough to be looked at as one.",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(0, 16, 16, 'x'),
        std::string(sound).replace(3 * 4096, 4096, 4096, '\xAB'),
    };
    for (int number = 1; const std::string& damaged : damages) {
        SCOPED_TRACE(number);
        folder.write("save.db", damaged);
        {
            SaveFile save(folder.path());
            EXPECT_EQ(save.takeTrouble(), Trouble::Damaged);
            EXPECT_TRUE(save.settings().all().empty());
            save.settings().set(paid, number);
            save.commit();
            EXPECT_FALSE(save.takeTrouble());
        }
        EXPECT_TRUE(bytesOf("damaged-save-" + std::to_string(number) + "/save.db") == damaged);
        SaveFile fresh(folder.path());
        // The number names the set-aside folder and is the value stored, so it may advance only
        // here, after both checks.
        EXPECT_EQ(fresh.settings().get(paid), number++);
        fresh.settings().erase(paid);
        fresh.commit();
    }
}

TEST_F(Saving, AFullDiskIsReportedOnceAndCaughtUpWith) {
    {
        SaveFile save(folder.path());
        save.settings().set(receipt, "old");
        save.commit();
        {
            const FullDisk full;
            int reports = 0;
            for (int frame = 0; frame < 100; ++frame) {
                save.settings().add(paid, 1);
                save.settings().erase(receipt);
                save.commit();
                reports += save.takeTrouble() == Trouble::CannotWrite;
            }
            EXPECT_EQ(reports, 1);
        }
        // Nothing changes in these frames, so the save itself must retry what it still owes, the
        // erased receipt included.
        for (int frame = 0; frame < 60; ++frame) save.commit();
        EXPECT_TRUE(save.settings().unsaved().empty());
    }
    EXPECT_EQ(SaveFile(folder.path()).settings().all(), (Settings::Values{{"paid", 100}}));
}

TEST_F(Saving, ASaveStillOpensOnAFullDisk) {
    {
        SaveFile save(folder.path());
        save.settings().set(paid, 5);
        save.commit();
    }
    const FullDisk full;
    // Declared after the limit, so it is also closed while the disk is still full.
    SaveFile save(folder.path());
    EXPECT_EQ(save.settings().get(paid), 5);
    EXPECT_FALSE(save.takeTrouble());
}

TEST_F(Saving, AFolderThatCannotBeMadeIsTriedAgainOnQuitting) {
    const auto obstacle = folder.write("data", "a file where the folder should be");
    {
        SaveFile save(obstacle / "corvane");
        save.settings().set(paid, 1);
        save.commit();
        EXPECT_EQ(save.takeTrouble(), Trouble::CannotWrite);
        // No commit follows, so only the closing of the save can make the folder and write the
        // value.
        remove(obstacle);
    }
    EXPECT_EQ(SaveFile(obstacle / "corvane").settings().get(paid), 1);
}

TEST_F(Saving, AFolderHasOneOwnerAtATime) {
    {
        const FolderLock first(folder.path());
        EXPECT_FALSE(first.heldByAnother());
        // The second lock is taken in the same process and must be refused all the same.
        EXPECT_TRUE(FolderLock(folder.path()).heldByAnother());
    }
    EXPECT_FALSE(FolderLock(folder.path()).heldByAnother());
}

}  // namespace
}  // namespace corvane
