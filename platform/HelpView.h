#pragma once
// The window of the help facility: one page at a time, a panel of the help
// library or the index of all its panels, with links between them.

#include "platform/HelpLibrary.h"

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const HelpLibrary& library, const QStringList& missingLibraries, QWidget* parent);

    static QUrl panelUrl(unsigned long panel);
    static QUrl indexUrl();
    static QUrl noKeysHelpUrl();

    // Which panel a page shows: 0 for the index and the help facility's own messages.
    static unsigned long panelOf(const QUrl& page);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString page(const QUrl& name) const;
    QString panelPage(unsigned long panel) const;
    QString indexPage() const;

    const HelpLibrary& library_;
    const QStringList& missingLibraries_;
};

class HelpView : public QWidget {
public:
    explicit HelpView(QWidget* owner);

    HelpLibrary& library() { return library_; }
    QStringList& missingLibraries() { return missingLibraries_; }

    // Shows the window in front with this page.
    void showPage(const QUrl& page);

private:
    HelpLibrary library_;
    QStringList missingLibraries_;
    HelpBrowser* browser_;
};
