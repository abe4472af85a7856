#pragma once

#include <QString>

// Qt's own texts (its file dialogs and standard buttons) in the program's
// language: the language's catalogue of Qt is installed beside the
// program's own, and switched with it. Qt speaks English by itself, so
// "en" takes none.
namespace QtCatalogue {

// Installs the catalogue of the language ("ru", "en") in place of the one
// installed before; false when the language needs one that cannot be loaded
// (Qt's texts then show in English).
bool install(const QString &language);

// Where the catalogues are looked for, in order: the program folder, then
// Qt's own translations folder.
QStringList folders();

} // namespace QtCatalogue
