/*
 * Drives the font dialog through its menu item and checks what reaches the edit window. Each
 * ModalAnswer is set up before trigger(), because the dialog is modal: the callback picks a font
 * and then accepts or rejects it, and the checks after trigger() read the result.
 */
#include "main_window_driver.h"
#include "tests/support/ModalAnswer.h"

#include <QAction>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(Font, OkAppliesTheChosenFontAndCancelChangesNothing)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    const QPlainTextEdit& edit = editWindow(*window);
    const QFont before = edit.font();
    QFont chosen("DejaVu Serif", 17);
    chosen.setItalic(true);

    // The font is set before reject(), so the test shows that a picked font is dropped, not merely
    // that an untouched dialog changes nothing.
    const ModalAnswer cancel([&chosen](QWidget& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        fonts.setCurrentFont(chosen);
        fonts.reject();
    });
    menuItem(*window, "Configuration", "Set Font...").trigger();
    EXPECT_TRUE(cancel.seen());
    EXPECT_EQ(cancel.title(), "Font Dialog");
    EXPECT_EQ(edit.font(), before);

    const ModalAnswer ok([&chosen](QWidget& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        fonts.setCurrentFont(chosen);
        fonts.accept();
    });
    menuItem(*window, "Configuration", "Set Font...").trigger();
    EXPECT_EQ(edit.font().family(), "DejaVu Serif");
    EXPECT_EQ(edit.font().pointSize(), 17);
    EXPECT_TRUE(edit.font().italic());
}

TEST(Font, DialogOpensWithTheWindowsFont)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    QFont shown;
    // Both callbacks overwrite shown, so the last checks see what the second dialog opened with:
    // the 12-point font accepted here.
    const ModalAnswer look([&shown](QWidget& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        shown = fonts.currentFont();
        fonts.setCurrentFont(QFont("DejaVu Sans Mono", 12));
        fonts.accept();
    });
    menuItem(*window, "Configuration", "Set Font...").trigger();

    const ModalAnswer again([&shown](QWidget& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        shown = fonts.currentFont();
        fonts.reject();
    });
    menuItem(*window, "Configuration", "Set Font...").trigger();
    EXPECT_EQ(shown.family(), "DejaVu Sans Mono") << "the dialog opens with the font chosen last";
    EXPECT_EQ(shown.pointSize(), 12);
}
