#pragma once

#include <QByteArray>
#include <QString>

// Whether a compiled translation catalogue (.qm) is sound enough for Qt's
// translator to look texts up in: the translator trusts the lengths and
// offsets inside the file, and one that points past its block makes every
// lookup read outside the file (the program would crash at each start).
// Checked: the file's mark, its blocks within the file, every message the
// hash table points at readable to its end, and the context table within
// its block. False, with the reason, when it is not.
bool isSoundCatalogue(const QByteArray &bytes, QString *problem = nullptr);
// The same for a file, read only when it is a regular file of sane size.
bool isSoundCatalogueFile(const QString &path, QString *problem = nullptr);
