/*
 * Checks two kinds of write that stop part-way at a file size limit. The session write must fail
 * and leave the old file whole, while the profile, written key by key, may be left with new values
 * up to some key and old ones after it.
 */
#include "app/settings_profile.h"
#include "platform/CrLfTextFile.h"
#include "platform/IAccessError.h"
#include "platform/IProfile.h"
#include "tests/faults/FaultFolder.h"
#include "tests/faults/profile_values.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Files may grow to 256 bytes only: a longer write stops part-way, as on a disk that fills up.
class ShortWrite : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(folder.make(Fault::fileSizeLimit, oldSession, oldProfile), std::nullopt); }

    QString file(const char* name) const { return folder.path() + "/" + name; }

    // Declared before folder, which is built from its path and has to be destroyed first.
    QTemporaryDir directory;
    FaultFolder folder{directory.path()};
};

TEST_F(ShortWrite, LeavesTheOldLastSessionWhole)
{
    EXPECT_FALSE(writeCrLfTextFile(file("LastSess"), QByteArray(1000, 'x')));
    EXPECT_EQ(fileBytes(file("LastSess")), oldSession);
}

TEST_F(ShortWrite, StopsTheProfileAtTheFirstValueThatDoesNotFit)
{
    const QString profileFile = file(profileName);
    const ProfileValues old = profileValues(profileFile);
    ProfileValues saved;
    IProfile profile(profileFile.toLocal8Bit().constData());
    profile.setDefaultApplicationName(profileApplicationName);
    EXPECT_THROW(
        for (const char* key
             : profileKeys) {
            // Recorded before the write, so the value that fails is in saved too. Ten values of 40
            // bytes make 400, more than the 256 allowed, so one of the writes must throw.
            saved.emplace_back(QByteArray(40, key[0]));
            profile.addOrReplaceElementWithKey(key, IString(saved.back()->constData(), 40));
        },
        IAccessError);
    // Keys after the failing one were never written; the empty entries only bring saved to the
    // length the comparison indexes.
    saved.resize(old.size());
    EXPECT_TRUE(oldOrNewByKeys(profileValues(profileFile), old, saved));
}

}  // namespace
