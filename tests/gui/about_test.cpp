/*
 * Opens the About box twice from the Help menu, then closes one box by its button and the other as
 * a window. The label texts are gathered into a list, so that a text is found wherever it stands
 * in the box.
 */
#include "main_window_driver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList labelTexts(const QWidget& box)
{
    QStringList texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace

TEST(About, EachAboutCommandOpensABoxThatItsButtonCloses)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    typeLines({"2+3"});
    menuItem(*window, "Help", "About...").trigger();
    menuItem(*window, "Help", "About...").trigger();
    QList<QWidget*> boxes = shownAboutBoxes();
    // Stops the test on a wrong count, since the lines below index the first box.
    ASSERT_EQ(boxes.size(), 2) << "the first box stays open beside the second";
    EXPECT_FALSE(boxes[0]->isModal());
    EXPECT_TRUE(labelTexts(*boxes[0]).contains("Tolvanix version 0.1a"));
    EXPECT_TRUE(labelTexts(*boxes[0]).contains("Expressions, statistics, zeros, integrals and differential equations"));

    QPushButton* button = boxes[0]->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Hit this and do a calculation (at your own risk)");
    QTest::mouseClick(button, Qt::LeftButton);
    // Carries out any deletion the click has queued, as the test returns to no event loop that
    // would do so before the boxes are counted again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownAboutBoxes().size(), 1);
    EXPECT_EQ(editWindow(*window).toPlainText(), "2+3") << "the button calculates nothing";

    shownAboutBoxes()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownAboutBoxes().isEmpty());
}
