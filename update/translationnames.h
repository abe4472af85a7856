#pragma once

#include <QString>

// The names of the translation catalogues: "tarvelo_" + language code + "_" +
// number + ".qm" in the program folder, and the same with ".tmp" while a
// newer one waits in temp/ to be installed.

// The number of a catalogue such as "tarvelo_ru_201016.qm" (201016): the text
// after the "_" that follows the language code, up to the next "_" or the end.
// A missing or non-numeric number is 0.
int translationFileNumber(const QString &fileName, const QString &languageCode);

// The catalogues installed in the program folder: of its files whose names
// hold "tarvelo_en" (or "tarvelo_ru") and "qm", the last in name order
// regardless of case; empty when there is none.
struct InstalledTranslations
{
    QString english;
    QString russian;
};
InstalledTranslations findInstalledTranslations(const QString &folder);

// "tarvelo_en_" + number + ".tmp", the name on the server and in temp/.
QString translationDownloadName(const QString &languageCode, int number);
// The name it is installed under: its "tmp" replaced by "qm".
QString installedTranslationName(const QString &downloadName);
