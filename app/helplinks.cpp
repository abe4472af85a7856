#include "helplinks.h"

#include "app/logfile.h"
#include "app/programfolder.h"

#include <QRegularExpression>
#include <QSettings>

QString helpPageSettingKey(HelpPage page)
{
    switch (page) {
    case HelpPage::QuestionForm:
        return QStringLiteral("help_question_url");
    case HelpPage::DownloadCenter:
        return QStringLiteral("help_download_center_url");
    case HelpPage::FirmwareDownloads:
        return QStringLiteral("help_firmware_download_url");
    case HelpPage::UserGuide:
        break;
    }
    return QStringLiteral("help_user_guide_url");
}

// The installation writes the maker's addresses into prog.ini; the built-in
// ones lie under the reserved example domain, so a bare build opens nothing real.
QUrl defaultHelpPageAddress(HelpPage page)
{
    switch (page) {
    case HelpPage::QuestionForm:
        return QUrl(QStringLiteral("https://www.orv.example/support/question/"));
    case HelpPage::DownloadCenter:
        return QUrl(QStringLiteral("https://www.orv.example/download-center/"));
    case HelpPage::FirmwareDownloads:
        return QUrl(QStringLiteral("https://www.orv.example/download-center/firmware/"));
    case HelpPage::UserGuide:
        break;
    }
    return QUrl(QStringLiteral("https://www.orv.example/download-center/Tarvelo_UserGuide_RU.pdf"));
}

// The address is handed to the desktop's opener (or fetched), which would
// also run a local file or another scheme's handler: only web addresses are
// taken from the file.
static QUrl webAddressSetting(const QString &key, const QUrl &fallback)
{
    const QSettings settings(configFilePath(QStringLiteral("prog.ini")), QSettings::IniFormat);
    const QString stored = settings.value(key).toString().trimmed();
    if (stored.isEmpty())
        return fallback;
    const QUrl address(stored, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCDebug(logWarning) << "prog.ini:" << key << "is not a web address; using the default";
        return fallback;
    }
    return address;
}

QUrl helpPageAddress(HelpPage page)
{
    return webAddressSetting(helpPageSettingKey(page), defaultHelpPageAddress(page));
}

QUrl defaultUpdateMigrationAddress()
{
    return QUrl(QStringLiteral("http://download.orv.example/upload/tarvelo/2.x/"));
}

// File names are appended to it.
QUrl updateMigrationAddress()
{
    QUrl address = webAddressSetting(QStringLiteral("update_migration_url"), defaultUpdateMigrationAddress());
    if (!address.path().endsWith(QLatin1Char('/')))
        address.setPath(address.path() + QLatin1Char('/'));
    return address;
}

QString defaultSupportMailAddress()
{
    return QStringLiteral("support@tarvelo.example");
}

// The address goes onto the clipboard and into a button text, where the user
// pastes it: one mailbox name, no blanks, quotes, brackets or line breaks.
QString supportMailAddress()
{
    // Any character but controls, blanks and the ones that split or quote addresses.
    static const QString part = QStringLiteral("[^\\x00-\\x20\\x7f@\"<>(),;:]+");
    static const QRegularExpression plainAddress(QLatin1Char('^') + part + QLatin1Char('@') + part
                                                 + QStringLiteral("\\.") + part + QLatin1Char('$'));
    const QSettings settings(configFilePath(QStringLiteral("prog.ini")), QSettings::IniFormat);
    const QString stored = settings.value(QStringLiteral("support_email")).toString().trimmed();
    if (stored.isEmpty())
        return defaultSupportMailAddress();
    if (!plainAddress.match(stored).hasMatch()) {
        qCDebug(logWarning) << "prog.ini: support_email is not a mail address; using the default";
        return defaultSupportMailAddress();
    }
    return stored;
}

QString localUserGuideFileName()
{
    return QStringLiteral("Tarvelo_UserGuide_RU.pdf");
}
