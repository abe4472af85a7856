#pragma once

#include <QFile>
#include <QString>

// Text files are UTF-8 whatever the locale.
bool readTextFile(const QString &path, QString *text);
bool writeTextFile(const QString &path, const QString &text);

// Makes a new file holding bytes, readable and writable by its owner alone,
// written through links. False, and no piece of a file left, when the file was
// there already or the bytes did not all reach it (a full disk).
bool writeNewOwnerOnlyFile(const QString &path, const QByteArray &bytes);

// Files that hold secrets are readable by their owner only.
bool restrictToOwner(const QString &path);

// The path a write to path lands on: its links followed, the last one also when
// what it points at is not there yet (a write through it creates that file).
QString writeTarget(const QString &path);

// What a path holds, a symbolic link followed to what it points at.
enum class FileKind { Missing, Regular, Folder, Pipe, Device, Socket, Other };
FileKind fileKind(const QString &path);

// Whether a path the user names (a file to open, a file to write) may be used:
// it holds a regular file, a link to one, or nothing yet. A pipe would block
// whoever opens it and a device or folder would be read or replaced, so
// everything else is refused before it is opened.
bool isRegularFileOrMissing(const QString &path);
// The user's message for a path that is refused: it names the path (as shown)
// and what it holds.
QString notRegularFileMessage(const QString &shownPath, FileKind kind);
// What the path holds, for the log ("a named pipe").
QString fileKindName(FileKind kind);

// Opens a file for reading only when it is a regular file: the check and the
// open are one step, and opening a pipe never waits for a writer. On failure
// *error says why.
bool openRegularFile(QFile &file, QString *error = nullptr);
