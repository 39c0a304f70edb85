// Saves the settings and the last session in the folder given, again and
// again, the two versions in turn, until it is killed. Before the loop it
// keeps a copy of each version's profile as profile.0 and profile.1 and says
// "ready". Given "garbage" as well, it puts bytes that are no profile in the
// profile's place before each save.

#include "app/CalcWindow.h"
#include "app/settings_profile.h"
#include "platform/WholeFile.h"
#include "resources/ResourceIds.h"
#include "tests/faults/save_versions.h"
#include "tests/support/garbage_profile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <cstdio>

namespace {

void save(CalcWindow& window, int version)
{
    window.widget()->findChild<QPlainTextEdit*>()->setPlainText(QString::fromLatin1(sessionText(version)));
    window.setDegreeMode(version);
    window.setToolBarLocation(version ? IToolBar::belowClient : IToolBar::aboveClient);
    // Moving the tool bar changes the frame's size; the save must not see that differ.
    window.moveSizeTo(IRectangle(10, 20, 650, 500));
    window.saveSettings();
    window.saveLastSession();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2 || !QDir::setCurrent(argv[1]))
        return 2;
    const bool overGarbage = argc > 2 && QByteArray(argv[2]) == "garbage";
    // What a killed run left would show a box at the start that nobody answers.
    if (overGarbage)
        QFile::remove(profileName);
    CalcWindow window("Tolvanix Version 0.1a - Freeware Calculator", WND_MAIN);
    for (const int version : {0, 1}) {
        save(window, version);
        QFile::copy(profileName, "profile." + QString::number(version));
    }
    std::puts("ready");
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        if (overGarbage)
            writeWholeFile(profileName, garbageProfile());
        save(window, round % 2);
    }
}
