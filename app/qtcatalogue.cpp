/*
 * Keeps one static translator for Qt's own texts and refills it at each language change. install()
 * searches folders() in order and stops at the first catalogue that loads.
 */
#include "qtcatalogue.h"

#include "app/logfile.h"
#include "app/programfolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace QtCatalogue {

namespace {

QTranslator &translator()
{
    static QTranslator catalogue;
    return catalogue;
}

} // namespace

QStringList folders()
{
    return {programFolder(), QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}

bool install(const QString &language)
{
    QTranslator &catalogue = translator();
    // Taken out before anything else, so both "en" and a failed load leave no earlier language
    // installed.
    QCoreApplication::removeTranslator(&catalogue);
    if (language == QLatin1String("en"))
        return true;
    // For "ru" the name is qtbase_ru; load() tries the .qm suffix itself.
    const QString name = QStringLiteral("qtbase_") + language;
    for (const QString &folder : folders()) {
        if (catalogue.load(name, folder)) {
            QCoreApplication::installTranslator(&catalogue);
            return true;
        }
    }
    qCDebug(logWarning) << "Qt's catalogue cannot be loaded; its dialogs show in English:" << name;
    return false;
}

} // namespace QtCatalogue
