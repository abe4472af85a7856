#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

// The program's own files in config/ (prog.ini, opr.ini, set_file.ini, the
// update files, the log tables). A symbolic link there to a regular file is
// read and written as that file, so the configuration may be kept elsewhere;
// anything else at such a path (a folder, a pipe, a device, a socket) and a
// file past its size bound are left alone: the program goes on as if the file
// were missing.
namespace ConfigFile {

// Far above what the file ever holds; a larger one is not read.
qint64 sizeBound(const QString &path);

// The path itself when it holds a usable file or nothing yet; otherwise (logged
// once per path) a path beneath it that reads as a missing file and takes no
// write, so that no pipe is waited on and no device or link target replaced.
QString usablePath(const QString &path);

// Called once the daily log is open: what usablePath noticed before, when only
// standard error could take it, is logged now.
void logIsOpen();

// A table the program reads on every use should be writable by its owner
// alone; one that others may change is used as it is (its mode is the user's
// choice), and the log says so once per path.
void noteWritableByOthers(const QString &path);

// Writes what is pending in settings and makes sure the file took all of it.
// QSettings reports a short write (a full disk, a file-size limit) as success,
// so the written file is read back; a write that did not complete leaves the
// earlier file as it was, logs why and returns false.
bool sync(QSettings &settings);

// Sets the keys of an INI file through sync(); false when they did not reach it.
bool writeValues(const QString &path, const QVariantMap &values);

} // namespace ConfigFile
