#pragma once
// What a user sees of the main window and does with it: the edit window, the
// menu items, the tool bar, typing and keys. A test starts the program in a
// directory of its own, which is the current directory while it runs.

#include "app/CalcWindow.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QAction;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

class WorkingDirectory {
public:
    WorkingDirectory();
    ~WorkingDirectory();
    QString filePath(const QString& name) const { return directory_.filePath(name); }

private:
    QString former_;
    QTemporaryDir directory_;
};

// The main window as the desktop shows it, or nullptr.
QWidget* shownMainWindow();
// Creates the main window as the program does and waits until it is active.
std::unique_ptr<CalcWindow> startMainWindow();

QPlainTextEdit& editWindow(const CalcWindow& window);
QToolBar& toolBar(const CalcWindow& window);
// The tool-bar buttons from first to last.
QList<QToolButton*> toolBarButtons(const CalcWindow& window);
// The item as the menu shows it, without mnemonic and key hint.
QAction& menuItem(const CalcWindow& window, const QString& menu, const QString& item);
QString shownText(const QAction& item);

// Types the lines into the widget that has the focus, pressing Enter between them.
void typeLines(const QStringList& lines);
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Ctrl+Home, then Down to the line.
void moveCursorToLine(int line);
