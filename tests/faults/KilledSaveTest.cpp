#include "app/SettingsProfile.h"
#include "tests/faults/FaultFolder.h"
#include "tests/faults/ProfileValues.h"
#include "tests/faults/SaveVersions.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int kills = 25;

// The saving program is killed at a random moment of its loop of saves, over
// and over; each time every file must be one version whole, the profile key
// by key, as a save that stopped after some key leaves it.
TEST(KilledSave, LeavesEachFileAWholeVersion)
{
    QTemporaryDir directory;
    const QString folder = directory.path();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMs(0, 60);
    for (int kill = 0; kill < kills; ++kill) {
        QProcess saver;
        saver.start(SAVE_LOOP, {folder});
        ASSERT_TRUE(saver.waitForStarted());
        ASSERT_TRUE(saver.waitForReadyRead(60000)) << "the saving program did not get ready";
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        saver.kill();
        saver.waitForFinished();

        const std::optional<QByteArray> session = fileBytes(folder + "/LastSess");
        EXPECT_TRUE(session == sessionFile(0) || session == sessionFile(1)) << "kill " << kill;
        const ProfileValues stored = profileValues(folder + "/" + profileName);
        const ProfileValues first = profileValues(folder + "/profile.0");
        const ProfileValues second = profileValues(folder + "/profile.1");
        EXPECT_TRUE(oldOrNewByKeys(stored, first, second) || oldOrNewByKeys(stored, second, first)) << "kill " << kill;
    }
}

}  // namespace
