#include "app/program_entry.h"
#include "resources/ResourceIds.h"

#include <QApplication>

int main(int, char* argv[])
{
    // The program takes no options, so Qt is given none to read either.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    runProgram([] { return std::make_unique<CalcWindow>(programTitle, WND_MAIN); });
}
