#pragma once

#include <QString>
#include <QTemporaryDir>

// A new empty directory that is the current directory while this object lives.
class WorkingDirectory {
public:
    WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    ~WorkingDirectory();

    QString path() const { return directory_.path(); }
    QString filePath(const QString& name) const { return directory_.filePath(name); }

private:
    QString former_;
    QTemporaryDir directory_;
};
