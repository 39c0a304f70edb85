/*
 * Checks how a help text is split into numbered panels, how later texts override earlier ones, and
 * where the library file is looked for. The first two tests feed text straight to add(); the last
 * uses a real file in a working directory of its own.
 */
#include "platform/HelpLibrary.h"
#include "tests/support/WorkingDirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(HelpLibrary, PanelsAreTheLinesAfterTheirHeader)
{
    HelpLibrary library;
    // The comment line comes before any panel and belongs to none. The blanks around "Find Zero"
    // must not reach its title.
    library.add("# a comment\n"
                "@panel 100 General help\n"
                "<p>first</p>\n"
                "@panel 102  Find Zero \n"
                "<p>second</p>\n"
                "<p>more</p>\n");
    ASSERT_EQ(library.panels().size(), 2u);
    ASSERT_NE(library.panel(100), nullptr);
    EXPECT_EQ(library.panel(100)->title, "General help");
    EXPECT_EQ(library.panel(100)->html.trimmed(), "<p>first</p>");
    EXPECT_EQ(library.panel(102)->title, "Find Zero");
    EXPECT_EQ(library.panel(102)->html.trimmed(), "<p>second</p>\n<p>more</p>");
    EXPECT_EQ(library.panel(110), nullptr);
}

TEST(HelpLibrary, ALaterLibraryReplacesAPanelOfTheSameNumber)
{
    HelpLibrary library;
    library.add("@panel 100 Old\nold\n");
    // Added to the same object: panel 100 is replaced as a whole, and 1000 joins it.
    library.add("@panel 100 New\nnew\n@panel 1000 Keys\nkeys\n");
    EXPECT_EQ(library.panel(100)->title, "New");
    EXPECT_EQ(library.panels().begin()->first, 100u) << "panels stand in number order";
    EXPECT_EQ(library.panels().rbegin()->first, 1000u);
}

TEST(HelpLibrary, FoundInTheCurrentDirectoryFirst)
{
    const WorkingDirectory directory;
    // Found nowhere beforehand, so the later hit can only be the file made here.
    EXPECT_TRUE(findHelpLibrary("NOHELP.HLP").isEmpty());
    QFile library("NOHELP.HLP");
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    // The file stays empty: the search goes by its presence, not its content.
    library.close();
    EXPECT_EQ(QFileInfo(findHelpLibrary("NOHELP.HLP")).absoluteFilePath(), directory.filePath("NOHELP.HLP"));
    EXPECT_TRUE(helpLibrarySearchPlaces().startsWith(directory.path()));
}
