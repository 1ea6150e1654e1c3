// A process killed at any moment of a save leaves a file that loads as a
// complete record: the one before the write or the one after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveTestSupport.h"

namespace {

class SaveCrashConsistencyTest : public SaveWorld {};

// Writes records numbered from `first` on until killed; each record's name
// repeats its number so a mix of two writes would show.
[[noreturn]] void SaveForever(int first) {
    try {
        for (int i = first;; ++i) {
            PlayerData& r = *SaveManager::playerData();
            r.totalGems = i;
            r.playerName = "record-" + std::to_string(i) + std::string(size_t(i % 97) * 13, 'x');
            (*r.itemCollection)[size_t(i % 81)] = i;
            SaveManager::SaveGame(true, false, true);
        }
    } catch (...) {
    }
    _exit(3);
}

TEST_F(SaveCrashConsistencyTest, KilledAtRandomMomentsTheFileStillLoads) {
    SaveManager::Init(nullptr);
    // Kill within a few writes' time, however fast this machine's disk is.
    const auto start = std::chrono::steady_clock::now();
    SaveManager::SaveGame(true, false, true);
    const int writeMicros = int(std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - start).count());
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayMicros(0, 2000 + 4 * writeMicros);
    int last = 0, advanced = 0;
    for (int round = 0; round < 150; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(last + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        std::unique_ptr<PlayerData> loaded = SaveManager::LoadGame();
        ASSERT_TRUE(loaded) << "round " << round;
        const int n = loaded->totalGems;
        ASSERT_GE(n, last) << "round " << round;
        if (n > 0) {  // 0 is the first record, written before any child ran
            EXPECT_EQ(loaded->playerName, "record-" + std::to_string(n) + std::string(size_t(n % 97) * 13, 'x'));
            EXPECT_EQ((*loaded->itemCollection)[size_t(n % 81)], n);
        }
        if (n > last) ++advanced;
        last = n;
        // The next child continues from what is on disk.
        SaveManager::Init(std::move(loaded));
    }
    EXPECT_EQ(CountFiles("playerData.sav.damaged-"), 0);
    EXPECT_GT(advanced, 0);  // children did get to write, so kills met writes in progress
}

}  // namespace
