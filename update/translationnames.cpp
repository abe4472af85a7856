/*
 * Builds and takes apart the names of the translation catalogues, and finds the installed ones by
 * name alone, without opening a file.
 */
#include "translationnames.h"

#include <QDir>
#include <QFileInfo>

int translationFileNumber(const QString &fileName, const QString &languageCode)
{
    const QString marker = QStringLiteral("tarvelo_") + languageCode;
    const int at = fileName.indexOf(marker);
    if (at < 0)
        return 0;
    const int separator = at + marker.size();
    // The "_" must follow at once, so that a longer code is not taken for this one:
    // "tarvelo_eng_5" has no number for "en".
    if (separator >= fileName.size() || fileName.at(separator) != QLatin1Char('_'))
        return 0;
    const QString number = fileName.mid(separator + 1).section(QLatin1Char('_'), 0, 0);
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    return ok ? value : 0;
}

InstalledTranslations findInstalledTranslations(const QString &folder)
{
    InstalledTranslations found;
    // A later match overwrites an earlier one, so this order picks the winner. It compares text:
    // "tarvelo_en_9.qm" comes after "tarvelo_en_10.qm".
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        if (!name.contains(QLatin1String("qm")))
            continue;
        if (name.contains(QLatin1String("tarvelo_en")))
            found.english = name;
        if (name.contains(QLatin1String("tarvelo_ru")))
            found.russian = name;
    }
    return found;
}

QString translationDownloadName(const QString &languageCode, int number)
{
    return QStringLiteral("tarvelo_%1_%2.tmp").arg(languageCode).arg(number);
}

QString installedTranslationName(const QString &downloadName)
{
    // Cuts three characters without looking at them, so the name must end in "tmp".
    return downloadName.left(downloadName.size() - 3) + QStringLiteral("qm");
}
