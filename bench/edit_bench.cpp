#include "bench/agreement.h"
#include "bench/cases.h"
#include "platform/EditStyle.h"
#include "platform/IFrameWindow.h"
#include "platform/IMultiLineEdit.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QWindow>
#include <memory>

namespace {

// The program's edit window beside a bare Qt editor set up alike, each
// holding a 1 MB expression on one line with the cursor at its end, as a
// paste leaves it.
struct Editors {
    static constexpr unsigned style = IMultiLineEdit::verticalScroll | IMultiLineEdit::horizontalScroll;
    IFrameWindow frame{"Tolvanix bench", WND_MAIN};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame, IRectangle(), style};
    QPlainTextEdit bare;
    IString line;

    Editors()
    {
        std::string text;
        while (text.size() < 1024 * 1024 - 10)
            text += "1+2*3-4/5+";
        line = IString((text + "1").c_str());
        frame.setClient(&edit);
        applyEditStyle(bare, style);
        for (QPlainTextEdit* editor : {program(), &bare})
            editor->setFixedSize(760, 500);
        frame.show();
        bare.show();
    }

    QPlainTextEdit* program() const { return static_cast<QPlainTextEdit*>(edit.widget()); }
};

struct EditCase {
    std::unique_ptr<Editors> editors;
};

std::string prepare(EditCase& c)
{
    c.editors = std::make_unique<Editors>();
    Editors& e = *c.editors;
    // Qt paints only a window that is on the screen.
    QDeadlineTimer deadline(10000);
    while (!(e.frame.widget()->windowHandle()->isExposed() && e.bare.windowHandle()->isExposed())) {
        if (deadline.hasExpired())
            return "the windows do not show";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    e.edit.setText(e.line);
    e.bare.setPlainText(QString::fromLatin1(e.line.c_str()));
    for (QPlainTextEdit* editor : {e.program(), &e.bare})
        editor->moveCursor(QTextCursor::End);
    if (!(e.edit.text() == e.line))
        return "the edit window does not hold the whole line";
    if (e.bare.toPlainText().toLatin1() != e.line.c_str())
        return "the bare editor does not hold the whole line";
    return "";
}

// Setting the text and showing it once, then what each blink of the cursor
// costs: the place of the cursor and a paint of its rectangle.
void registerEditor(const std::string& variant, const std::shared_ptr<EditCase>& c,
                    const std::shared_ptr<CaseCheck>& check, bool program)
{
    const auto editor = [c, program] { return program ? c->editors->program() : &c->editors->bare; };
    registerTimed("edit-window/set-1MB-line/" + variant, check, [c, editor, program](benchmark::State& state) {
        for (auto _ : state) {
            if (program)
                c->editors->edit.setText(c->editors->line);
            else
                editor()->setPlainText(QString::fromLatin1(c->editors->line.c_str()));
            editor()->viewport()->repaint();
        }
        editor()->moveCursor(QTextCursor::End);
    })->Unit(benchmark::kMillisecond);
    registerTimed("edit-window/cursor-blink-on-1MB-line/" + variant, check, [editor](benchmark::State& state) {
        for (auto _ : state)
            editor()->viewport()->repaint(editor()->cursorRect());
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerEditCases()
{
    const auto c = std::make_shared<EditCase>();
    const auto check = std::make_shared<CaseCheck>([c] { return prepare(*c); });
    registerEditor("engine", c, check, true);
    registerEditor("floor", c, check, false);
}
