/*
 * Turns help text into numbered panels and finds a library file on disk. Parsed panels go into one
 * map ordered by number, from which panel() hands out pointers. The file search and the text
 * naming the searched places share one directory list, so the two always agree.
 */
#include "platform/HelpLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList searchDirectories()
{
    return {QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStringLiteral(TOLVANIX_DATA_DIR)};
}

}  // namespace

void HelpLibrary::add(const QByteArray& libraryText)
{
    static const QRegularExpression panelStart(QStringLiteral("^@panel\\s+(\\d+)\\s*(.*)$"));
    HelpPanel* current = nullptr;
    for (const QString& line : QString::fromUtf8(libraryText).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        const QRegularExpressionMatch start = panelStart.match(trimmed);
        if (start.hasMatch()) {
            // A fresh panel is assigned, so a repeated number drops the earlier title and text
            // instead of adding to them.
            current = &panels_[start.captured(1).toULong()];
            *current = HelpPanel{start.captured(2), QString()};
        } else if (current) {
            // The untrimmed line is kept, so indentation survives in the HTML; trimming serves the
            // test for a panel start.
            current->html += line + QLatin1Char('\n');
        }
    }
}

const HelpPanel* HelpLibrary::panel(unsigned long number) const
{
    const auto found = panels_.find(number);
    return found == panels_.end() ? nullptr : &found->second;
}

QString findHelpLibrary(const QString& fileName)
{
    for (const QString& directory : searchDirectories()) {
        const QFileInfo candidate(QDir(directory), fileName);
        if (candidate.isFile() && candidate.isReadable())
            return candidate.filePath();
    }
    return QString();
}

QString helpLibrarySearchPlaces() { return searchDirectories().join(QStringLiteral(", ")); }
