#pragma once
// The main window in a temporary current directory, with ways to give it
// commands as a user does and to read its edit window.

#include "app/CalcWindow.h"
#include "resources/ResourceIds.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class QPlainTextEdit;

enum class Way { key, menu, button };

class CommandWindow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void give(CommandId command, Way way);
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QPlainTextEdit& editor() const;
    void setText(const char* text, int cursorLine);
    std::string text() const;
    int cursorLine() const;
    bool cursorAtLineStart() const;
    std::string selectedText() const;

    // Lets the main thread serve the window until done() holds; false when it
    // did not within the time-out.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000);
    bool waitForSolveOde();

    std::unique_ptr<CalcWindow> window;

private:
    QTemporaryDir directory;
    QString formerDirectory;
};
