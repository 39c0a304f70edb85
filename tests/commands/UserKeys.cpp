#include "tests/commands/UserKeys.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A modal window that has just opened may not be active yet on a busy machine;
// a user's keys go to it all the same.
QWidget* keyTarget()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!QApplication::focusWidget() && modal) {
        QApplication::setActiveWindow(modal);
        QCoreApplication::processEvents();
    }
    return QApplication::focusWidget();
}

void typeKey(char key)
{
    QWidget* focus = keyTarget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    switch (key) {
    case '\t':
        QTest::keyClick(focus, Qt::Key_Tab);
        break;
    case '\n':
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case '\x1b':
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
    case '\b':
        QTest::keyClick(focus, Qt::Key_Backspace);
        break;
    default:
        QTest::keyClick(focus, key);
    }
}

}  // namespace

void typeKeys(const std::string& keys)
{
    for (char key : keys)
        typeKey(key);
}

void clickButton(QWidget& dialog, const char* text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String(text)) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text;
}
