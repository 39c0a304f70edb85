#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool failed(const QFileDevice& file, QString* failure)
{
    if (failure)
        *failure = file.errorString();
    return false;
}

}  // namespace

bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString* failure)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file, failure);
    // A write cut short (a full disk, a size limit) reports no error by itself,
    // and commit would put the torn file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        failed(file, failure);
        file.cancelWriting();
        return false;
    }
    return file.commit() || failed(file, failure);
}

std::optional<QByteArray> wholeFileBytes(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
