#pragma once

#include <QFileDevice>
#include <QString>

// Text files are UTF-8 whatever the locale.
bool readTextFile(const QString &path, QString *text);
bool writeTextFile(const QString &path, const QString &text);

// Where a file is meant to be writable by others, its owner must still be able
// to read and write it, which the bare "write for others" bit would not allow.
bool setFilePermissionsKeepingOwner(const QString &path, QFileDevice::Permissions permissions);

// Files that hold secrets are readable by their owner only.
bool restrictToOwner(const QString &path);
