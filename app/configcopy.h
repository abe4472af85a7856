#pragma once

#include <QString>

// A file of config/ that the program ships as a resource: when the file is
// missing, the resource's copy is written there. The copy of a resource is
// read-only; it is made writable for its owner and for others (the user may
// edit it). False when the file is missing and could not be restored.
bool restoreFromResource(const QString &path, const QString &resourcePath);
