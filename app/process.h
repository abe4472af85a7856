#pragma once

#include <QString>
#include <QStringList>

// Programs of the installation are started detached by their plain names from
// the program folder.
QString programPath(const QString &plainName);
bool startDetachedProgram(const QString &plainName, const QStringList &arguments = {}, qint64 *pid = nullptr);

// A downloaded program has to be made executable before it can be started.
bool makeExecutable(const QString &path);
