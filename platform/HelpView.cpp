/*
 * Builds help pages in memory and shows them in a text browser. showPage sets a URL as the source,
 * the browser asks loadResource for it, and page() answers with HTML; a link between panels takes
 * the same route. The URL path is a panel number or one of two fixed names. The window owns the
 * library and the list of missing files, and the browser refers to both, so a page reflects their
 * state when it is built.
 */
#include "platform/HelpView.h"

#include <QVBoxLayout>

namespace {

const QString panelScheme = QStringLiteral("panel");
const QString indexName = QStringLiteral("index");
const QString noKeysHelpName = QStringLiteral("nokeys");

QString withIndexLink(const QString& body)
{
    return QStringLiteral("<p><a href=\"panel:index\">Help index</a></p><hr>") + body;
}

}  // namespace

HelpBrowser::HelpBrowser(const HelpLibrary& library, const QStringList& missingLibraries, QWidget* parent)
    : QTextBrowser(parent), library_(library), missingLibraries_(missingLibraries)
{
    setOpenExternalLinks(false);
}

QUrl HelpBrowser::panelUrl(unsigned long panel)
{
    return QUrl(panelScheme + QLatin1Char(':') + QString::number(panel));
}

QUrl HelpBrowser::indexUrl() { return QUrl(panelScheme + QLatin1Char(':') + indexName); }

QUrl HelpBrowser::noKeysHelpUrl() { return QUrl(panelScheme + QLatin1Char(':') + noKeysHelpName); }

unsigned long HelpBrowser::panelOf(const QUrl& page)
{
    // A path that is not a number gives 0, as toULong does on failure: panel:12 gives 12 and
    // panel:index gives 0.
    return page.scheme() == panelScheme ? page.path().toULong() : 0;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() != panelScheme)
        return QTextBrowser::loadResource(type, name);
    return page(name);
}

QString HelpBrowser::page(const QUrl& name) const
{
    // Tested first, so a missing library replaces the index and the panels alike. Both texts go
    // into one arg call, so a percent sign in a file name is not taken for a place marker.
    if (!missingLibraries_.isEmpty())
        return QStringLiteral("<h2>No help</h2><p>The help library %1 was not found. It is looked for in: %2.</p>")
            .arg(missingLibraries_.join(QStringLiteral(", ")).toHtmlEscaped(),
                 helpLibrarySearchPlaces().toHtmlEscaped());
    if (name.path() == indexName)
        return indexPage();
    if (name.path() == noKeysHelpName)
        return withIndexLink(QStringLiteral("<p>This window has no keys help.</p>"));
    return panelPage(panelOf(name));
}

QString HelpBrowser::panelPage(unsigned long panel) const
{
    const HelpPanel* found = library_.panel(panel);
    if (!found)
        return withIndexLink(QStringLiteral("<p>The help library has no panel %1.</p>").arg(panel));
    return withIndexLink(found->html);
}

QString HelpBrowser::indexPage() const
{
    QString list;
    // The title is filled in last, so a %1 within it stays as text.
    for (const auto& [number, panel] : library_.panels())
        list += QStringLiteral("<li><a href=\"panel:%1\">%2</a></li>").arg(number).arg(panel.title.toHtmlEscaped());
    return QStringLiteral("<h2>Help index</h2><ul>") + list + QStringLiteral("</ul>");
}

HelpView::HelpView(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new HelpBrowser(library_, missingLibraries_, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

void HelpView::showPage(const QUrl& page)
{
    // The type is stated because these URLs have no file ending to tell it from.
    browser_->setSource(page, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
}
