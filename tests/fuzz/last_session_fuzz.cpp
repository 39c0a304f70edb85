// The input is the bytes of a LastSess file, read as Load Last Session reads
// it into an edit window. Whatever was read must survive a save and a second
// load unchanged.

#include "app/readable_file.h"
#include "platform/IFrameWindow.h"
#include "platform/IMultiLineEdit.h"
#include "resources/ResourceIds.h"
#include "tests/fuzz/require.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

constexpr long shortestLastSession = 2;

// The fuzzer reads and writes its corpus relative to the current directory,
// so the file lies in a folder of its own by its full name.
struct Editor {
    QApplication application;
    QTemporaryDir directory;
    const QByteArray fileName = directory.filePath("LastSess").toLocal8Bit();
    IFrameWindow frame{"Fuzz", WND_MAIN};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame};

    Editor(int& argc, char** argv) : application(argc, argv) {}

    IString loadedText()
    {
        edit.removeAll();
        if (isReadableFile(fileName.constData(), shortestLastSession))
            edit.importFromFile(fileName.constData(), IMultiLineEdit::cfText);
        return edit.text();
    }
};

Editor* editor = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    editor = new Editor(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(QString::fromLocal8Bit(editor->fileName));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input can be written");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const IString first = editor->loadedText();
    if (editor->edit.numberOfLines() == 0)
        return 0;
    require(editor->edit.exportToFile(editor->fileName.constData(), IMultiLineEdit::cfText) > 0,
            "a loaded text can be saved");
    require(editor->loadedText() == first, "a saved text loads as it was");
    return 0;
}
