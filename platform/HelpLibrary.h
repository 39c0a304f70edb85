#pragma once
// The panels of help library files. A library is UTF-8 text; a line
// "@panel NUMBER TITLE" begins a panel and the lines up to the next such line
// are its text in HTML, which links to another panel as href="panel:NUMBER".
// Lines before the first panel are comments.

#include <QByteArray>
#include <QString>
#include <map>

struct HelpPanel {
    QString title;
    QString html;
};

class HelpLibrary {
public:
    // Adds the panels of the library text; a panel number given again replaces the earlier panel.
    void add(const QByteArray& libraryText);
    // nullptr for a number without a panel.
    const HelpPanel* panel(unsigned long number) const;
    // In number order.
    const std::map<unsigned long, HelpPanel>& panels() const { return panels_; }

private:
    std::map<unsigned long, HelpPanel> panels_;
};

// Where a help library of this name is found: the current directory, the
// program's directory, then the installed data directory. Empty when it is
// in none of them.
QString findHelpLibrary(const QString& fileName);
// The places findHelpLibrary looks in, in its order, for telling the user.
QString helpLibrarySearchPlaces();
