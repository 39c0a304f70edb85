#pragma once
// A folder in which saving fails in one of the ways a disk fails. Mounting
// needs root; a fault that cannot be made here reports why.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

enum class Fault {
    readOnlyFolder,     // root writes anywhere but on a read-only mount
    directoryInTheWay,  // the file's name is taken by a directory
    fullDisk,           // a tmpfs with no page left
    fileSizeLimit,      // writes beyond 256 bytes of a file fail part-way
};

class FaultFolder {
public:
    // The folder, empty, below parent.
    explicit FaultFolder(const QString& parent);
    FaultFolder(const FaultFolder&) = delete;
    FaultFolder& operator=(const FaultFolder&) = delete;
    ~FaultFolder();

    QString path() const { return path_; }
    // Writes the files that are there before the fault, then makes the fault;
    // an empty result when it is made.
    std::optional<std::string> make(Fault fault, const QByteArray& oldSession, const QByteArray& oldProfile);

private:
    bool mountTmpfs(const char* size);
    void fillDisk();

    QString path_;
    bool mounted = false;
    bool sizeLimited = false;
};

// What stands in the folder before the failing save.
inline const QByteArray oldSession = "1+1 = 2\r\n\x1a";
inline const QByteArray oldProfile = "[Tolvanix]\nFontName=@ByteArray(Courier)\n";

// The file's bytes, or nothing when it is no file.
std::optional<QByteArray> fileBytes(const QString& path);
