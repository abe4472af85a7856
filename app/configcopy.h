#pragma once

#include <QString>

// A file of config/ that the program ships as a resource: when the file is
// missing, the resource's copy is written there, readable and writable by its
// owner alone (the user may edit it; nobody else may change what the program
// reads). False when the file is missing and could not be restored, or when
// the path holds something other than a regular file, which is left alone.
bool restoreFromResource(const QString &path, const QString &resourcePath);
