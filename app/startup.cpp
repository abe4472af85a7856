/*
 * Brings the program from its command line to the event loop and cleans up after a fatal signal.
 * An ordinary start takes the single-instance lock before it touches the log, unfinished program
 * replacements or the translations, and builds the main window last. A crash is handled either
 * inside the running process or by a second copy started with the clean-up argument; both go
 * through resetUpdaterFlagOnCrash. The globals let code outside the main window reach the port,
 * the updater and the installed translator.
 */
#include "startup.h"

#include "catalogue.h"
#include "configfile.h"
#include "crashsignals.h"
#include "formfonts.h"
#include "platformlook.h"
#include "instanceguard.h"
#include "logfile.h"
#include "programfolder.h"
#include "qtcatalogue.h"
#include "mainwindow/mainwindow.h"
#include "update/filereplacement.h"
#include "update/programinstaller.h"
#include "update/updatefiles.h"
#include "resources/initresources.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSerialPort>
#include <QSettings>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QVector>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

QString ruTranslationFile;
QString enTranslationFile;
AtPort *crashSerialPort = nullptr;
QProcess *updaterProcess = nullptr;
QTranslator *installedTranslator = nullptr;

const char *const instanceGuardIdentifier = UpdateFiles::programInstanceName;

namespace {

const int secondInstanceExitCode = 5;
// Longer than the updater's shipped 3000 ms poll of update.ini, so at least one poll falls between
// clearing the flag and killing the process.
const int crashCleanupWaitMs = 5000;

// A catalogue found by the search: its language, number and path, in the
// order the search examines them.
struct CatalogueEntry
{
    QString language;
    int number;
    QString path;
};

// Keeps the folders in the given order and the files of each newest first; translationCandidates
// relies on that order to settle equal numbers. Names of neither language and numbers below 1 are
// dropped.
QVector<CatalogueEntry> catalogueEntries(const QStringList &folders)
{
    QVector<CatalogueEntry> found;
    for (const QString &folder : folders) {
        const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Time);
        for (const QFileInfo &entry : entries) {
            QString name = entry.fileName();
            name.remove(QStringLiteral(".qm"));
            QString language;
            if (name.contains(QLatin1String("tarvelo_ru")))
                language = QStringLiteral("ru");
            else if (name.contains(QLatin1String("tarvelo_en")))
                language = QStringLiteral("en");
            else
                continue;
            const int number = translationFileNumber(name, language);
            if (number > 0)
                found.append({language, number, entry.absoluteFilePath()});
        }
    }
    return found;
}

// Chooses between two built-in texts because no translator is installed yet when this runs. The
// text also goes to stderr, before the box blocks.
void showSecondInstanceMessage(bool russian, int timeoutMs)
{
    const QString title = russian ? QStringLiteral("Внимание") : QStringLiteral("Warning");
    const QString text = russian ? QStringLiteral("Приложение уже запущено")
                                 : QStringLiteral("The application is already running");
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    // Lets an unattended run (tests, scripts) get past the modal box.
    if (timeoutMs > 0)
        QTimer::singleShot(timeoutMs, &box, &QMessageBox::accept);
    box.exec();
}

// A process number can be reused once its owner has ended, so the name is compared before anything
// is killed. The kernel ends the name with a newline, which trimmed() removes.
bool processIsUpdater(long long pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "updater";
}

// The copy of the program that a fatal signal starts to finish the clean-up.
int runCrashCleanup(const char *pidText)
{
    // This copy has just started and holds no updaterProcess, so the call only clears the flag and
    // waits; the updater is then ended by its process number.
    resetUpdaterFlagOnCrash(crashCleanupWaitMs);
    // Missing or non-numeric text gives 0. Only a positive number may reach kill(), where 0 and
    // negative values address whole process groups.
    const long long pid = pidText ? QByteArray(pidText).toLongLong() : 0;
    if (pid > 0 && processIsUpdater(pid))
        ::kill(pid_t(pid), SIGKILL);
    return 0;
}

} // namespace

// For example, numbers 3, 7 and 7 in order of examination come out as 7, 7, 3, with the two sevens
// in their first order.
QStringList translationCandidates(const QStringList &folders, const QString &languageCode)
{
    QVector<CatalogueEntry> entries;
    for (const CatalogueEntry &entry : catalogueEntries(folders)) {
        if (entry.language == languageCode)
            entries.append(entry);
    }
    // Stable: among equal numbers the one examined first stays in front, as
    // only a strictly greater number replaces a choice.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CatalogueEntry &a, const CatalogueEntry &b) { return a.number > b.number; });
    QStringList paths;
    for (const CatalogueEntry &entry : qAsConst(entries))
        paths.append(entry.path);
    return paths;
}

TranslationFiles findTranslationFiles(const QStringList &folders)
{
    const QStringList russian = translationCandidates(folders, QStringLiteral("ru"));
    const QStringList english = translationCandidates(folders, QStringLiteral("en"));
    // value(0) gives an empty string when a language has no candidate.
    return {russian.value(0), english.value(0)};
}

// Returns the first usable path, or an empty string if none loads. The probe is thrown away, so
// the caller has to load the file again.
QString firstLoadableTranslation(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        // One of the program folder may be damaged: Qt would read past its
        // end at every lookup. The compiled-in ones are the build's own.
        QString problem;
        if (!path.startsWith(QLatin1Char(':')) && !isSoundCatalogueFile(path, &problem)) {
            qCDebug(logWarning).noquote() << "Translation file cannot be loaded, it is damaged (" + problem
                                                     + "), trying the next one:" << path;
            continue;
        }
        QTranslator probe;
        if (probe.load(path))
            return path;
        qCDebug(logWarning) << "Translation file cannot be loaded, trying the next one:" << path;
    }
    return QString();
}

TranslationFiles findLoadableTranslationFiles(const QStringList &folders)
{
    return {firstLoadableTranslation(translationCandidates(folders, QStringLiteral("ru"))),
            firstLoadableTranslation(translationCandidates(folders, QStringLiteral("en")))};
}

TranslationFiles findTranslationFiles()
{
    // With the resources first, a file numbered 12 in the program folder loses to a compiled-in
    // 12, while a 13 wins.
    return findLoadableTranslationFiles({QStringLiteral(":/resources/translations/"), programFolder()});
}

bool takeEnglishMarker()
{
    const QDir config(configFolder());
    const QStringList names = config.entryList({QStringLiteral("*.txt")}, QDir::Files);
    if (!names.contains(QStringLiteral("english.txt")))
        return false;
    // Removed so that the marker acts on one start only; runTarvelo stores the language in
    // prog.ini.
    QFile::remove(config.filePath(QStringLiteral("english.txt")));
    return true;
}

void resetUpdaterFlagOnCrash(int waitMs)
{
    // The flag is cleared before the wait, so that an updater still running can read the new value
    // during it. Only a process that is still there afterwards is killed.
    UpdateFiles::writeValues(UpdateFiles::updateIni, {{QLatin1String(UpdateFiles::updaterLaunchedKey), false}});
    QThread::msleep(static_cast<unsigned long>(waitMs));
    if (updaterProcess && updaterProcess->state() != QProcess::NotRunning) {
        updaterProcess->kill();
        updaterProcess->waitForFinished(1000);
    }
    // The pointer is not owned, so it is dropped without a delete, and the process number kept for
    // the signal code is cleared with it.
    updaterProcess = nullptr;
    CrashSignals::setUpdaterPid(0);
}

void crashSignalHandler(int signalNumber)
{
    qCDebug(logCritical) << CrashSignals::messageFor(signalNumber);
    resetUpdaterFlagOnCrash(crashCleanupWaitMs);
    if (crashSerialPort)
        crashSerialPort->close();
    // The main window and the application object live on main's stack inside the
    // event loop that called us; ending the process here is the safe way out.
    std::signal(signalNumber, SIG_DFL);
    // std::exit runs the static destructors but does not unwind the stack, so the window and the
    // application object are not destroyed.
    std::exit(CrashSignals::crashExitCode);
}

int runTarvelo(int argc, char **argv, const TestSeams &seams)
{
    // Comes before everything else: the clean-up copy needs no application object and must not
    // compete for the instance lock.
    if (argc >= 2 && std::strcmp(argv[1], CrashSignals::cleanupArgument) == 0)
        return runCrashCleanup(argc >= 3 ? argv[2] : nullptr);

    CrashSignals::installEarly();
    prepareFormFonts();
    preparePlatformLook();
    QApplication app(argc, argv);
    // The splash screen and the compiled-in catalogues are read from ":/resources", so the
    // resources must be registered before them.
    initTarveloResources();
    QSettings settings(configFilePath(QStringLiteral("prog.ini")), QSettings::IniFormat);

    InstanceGuard guard(QString::fromLatin1(instanceGuardIdentifier));
    // A second instance leaves here, before it could open the log or disturb the replacements the
    // first one may be working on.
    if (!guard.tryAcquire()) {
        showSecondInstanceMessage(settings.value(QStringLiteral("language")).toString() == QLatin1String("ru"),
                                  seams.messageTimeoutMs);
        std::exit(secondInstanceExitCode);
    }

    CrashSignals::install(crashSignalHandler);
    CrashSignals::ignoreFileSizeLimitSignal();
    // The log file is set up before messageHandler starts to receive Qt's messages.
    initLogFile(programFolder() + QStringLiteral("/logs/"));
    qInstallMessageHandler(messageHandler);
    ConfigFile::logIsOpen();
    // An updater replacement this program's previous run left undecided, then
    // the updater this program starts, and the program the updater starts.
    finishInterruptedTrial(QStringLiteral("updater"), TestSeams::shorter(ProgramTrial::defaultLimitMs, seams.runWaitMs));
    restoreMissingPrograms();

    auto *splash = new QSplashScreen(QPixmap(QStringLiteral(":/resources/images/splashScreen.png")));
    splash->show();
    // The event loop does not run yet; without this call the splash screen might not be painted
    // during the work that follows.
    app.processEvents();

    const TranslationFiles translations = findTranslationFiles();
    ruTranslationFile = translations.russian;
    enTranslationFile = translations.english;
    const bool english = takeEnglishMarker();
    if (english)
        ConfigFile::writeValues(settings.fileName(), {{QStringLiteral("language"), QStringLiteral("en")}});

    auto *translator = new QTranslator;
    // The marker is used directly, so this start does not depend on the settings object having
    // noticed the value just written to the file.
    const QString language = english ? QStringLiteral("en") : settings.value(QStringLiteral("language")).toString();
    // Any value but "en", an empty one on a first start included, selects Russian.
    const QString catalogue = language == QLatin1String("en") ? enTranslationFile : ruTranslationFile;
    if (!translator->load(catalogue))
        qCDebug(logWarning) << "No translation file could be loaded; the source texts show:" << catalogue;
    // Done even after a failed load, so installedTranslator is set by the time the window exists.
    app.installTranslator(translator);
    installedTranslator = translator;
    QtCatalogue::install(language == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("ru"));

    QElapsedTimer setupTime;
    setupTime.start();
    // Built after both translators are in place, so texts translated in its constructor come out
    // in the chosen language.
    MainWindow window(seams);
    window.show();
    splash->finish(&window);
    if (seams.windowShown)
        seams.windowShown(window);
    qCDebug(logDebug) << "Setup app var:" << setupTime.elapsed() << "ms";
    // Once the shown window has had its first turn of the event loop, an
    // updater that has just installed this program may let the previous go.
    QTimer::singleShot(0, [] { ProgramTrial::leaveMark(QStringLiteral("tarvelo")); });

    // The loop's own result is dropped: an ordinary end returns 0 whatever code was passed to
    // exit().
    app.exec();
    return 0;
}
