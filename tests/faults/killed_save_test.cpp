#include "app/settings_profile.h"
#include "tests/faults/FaultFolder.h"
#include "tests/faults/profile_values.h"
#include "tests/faults/save_versions.h"
#include "tests/support/garbage_profile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace {

constexpr int kills = 25;

// Starts the saving program with the arguments and kills it at a random
// moment of its loop of saves, over and over; check looks at the folder after each kill.
void killSavesAndCheck(const QStringList& arguments, const std::function<void(const QString& folder, int kill)>& check)
{
    QTemporaryDir directory;
    const QString folder = directory.path();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMs(0, 60);
    for (int kill = 0; kill < kills; ++kill) {
        QProcess saver;
        saver.start(SAVE_LOOP, QStringList{folder} + arguments);
        ASSERT_TRUE(saver.waitForStarted());
        ASSERT_TRUE(saver.waitForReadyRead(60000)) << "the saving program did not get ready";
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        saver.kill();
        saver.waitForFinished();
        check(folder, kill);
    }
}

void expectWholeSession(const QString& folder, int kill)
{
    const std::optional<QByteArray> session = fileBytes(folder + "/LastSess");
    EXPECT_TRUE(session == sessionFile(0) || session == sessionFile(1)) << "kill " << kill;
}

// Each time every file must be one version whole, the profile key by key, as
// a save that stopped after some key leaves it.
TEST(KilledSave, LeavesEachFileAWholeVersion)
{
    killSavesAndCheck({}, [](const QString& folder, int kill) {
        expectWholeSession(folder, kill);
        const ProfileValues stored = profileValues(folder + "/" + profileName);
        const ProfileValues first = profileValues(folder + "/profile.0");
        const ProfileValues second = profileValues(folder + "/profile.1");
        EXPECT_TRUE(oldOrNewByKeys(stored, first, second) || oldOrNewByKeys(stored, second, first)) << "kill " << kill;
    });
}

// A save over a file that is no profile leaves that file whole, or a new
// profile that holds the first keys of the save and nothing else.
TEST(KilledSave, ReplacesAFileThatIsNoProfileWholeOrNotAtAll)
{
    killSavesAndCheck({"garbage"}, [](const QString& folder, int kill) {
        expectWholeSession(folder, kill);
        const QString profile = folder + "/" + profileName;
        if (fileBytes(profile) == garbageProfile())
            return;
        const ProfileValues stored = profileValues(profile);
        const ProfileValues none(stored.size());
        const ProfileValues first = profileValues(folder + "/profile.0");
        const ProfileValues second = profileValues(folder + "/profile.1");
        EXPECT_TRUE(oldOrNewByKeys(stored, none, first) || oldOrNewByKeys(stored, none, second)) << "kill " << kill;
    });
}

}  // namespace
