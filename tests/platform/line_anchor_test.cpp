#include "platform/IFrameWindow.h"
#include "platform/ILineAnchor.h"
#include "platform/IMultiLineEdit.h"
#include "resources/ResourceIds.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The text is "a\nb\n}\nc"; the anchor is set on line 2, the "}".
struct AnchorCase {
    const char* name;
    std::function<void(IMultiLineEdit&)> edit;
    unsigned long lineNumber;
};

void PrintTo(const AnchorCase& row, std::ostream* out) { *out << row.name; }

// Inserts through a cursor of its own, apart from the editor's. In the test's text the "}" is at
// offset 4, so 5 lies behind it and before its line end.
void typeAt(IMultiLineEdit& edit, long offset, const char* text)
{
    QTextCursor cursor(static_cast<QPlainTextEdit*>(edit.widget())->document());
    cursor.setPosition(int(offset));
    cursor.insertText(text);
}

class LineAnchorMoves : public testing::TestWithParam<AnchorCase> {
protected:
    IFrameWindow frame{"Anchor", WND_MAIN};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame};
};

TEST_P(LineAnchorMoves, StaysOnItsLine)
{
    edit.setText("a\nb\n}\nc");
    const ILineAnchor anchor(edit, 2);
    GetParam().edit(edit);
    EXPECT_EQ(anchor.lineNumber(), GetParam().lineNumber);
}

// Two lines inserted above turn 2 into 4. Once its own line is gone, the anchor stands on the line
// that moved up into its place, here "c".
INSTANTIATE_TEST_SUITE_P(
    Edits, LineAnchorMoves,
    testing::Values(AnchorCase{"untouched", [](IMultiLineEdit&) {}, 2},
                    AnchorCase{"linesInsertedAbove", [](IMultiLineEdit& e) { e.addLine("x\ny", 0); }, 4},
                    AnchorCase{"lineDeletedAbove", [](IMultiLineEdit& e) { e.removeLine(1); }, 1},
                    AnchorCase{"lineInsertedBelow", [](IMultiLineEdit& e) { e.addLine("x", 3); }, 2},
                    AnchorCase{"typedBehindItsLine", [](IMultiLineEdit& e) { typeAt(e, 5, " more"); }, 2},
                    AnchorCase{"lineEndTypedBehindItsLine", [](IMultiLineEdit& e) { typeAt(e, 5, "\nnew"); }, 2},
                    AnchorCase{"itsLineDeleted", [](IMultiLineEdit& e) { e.removeLine(2); }, 2},
                    AnchorCase{"allDeleted", [](IMultiLineEdit& e) { e.removeAll(); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
