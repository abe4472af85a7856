#pragma once

#include "app/testseams.h"
#include "update/translationnames.h"

#include <QString>
#include <QStringList>

class QProcess;
class QTranslator;
class AtPort;

// Process-wide objects of the start-up; they outlive the main window.
extern QString ruTranslationFile;
extern QString enTranslationFile;
extern AtPort *crashSerialPort;        // not owned: the main window's port
extern QProcess *updaterProcess;       // not owned: a running updater the update code holds
// The one translator installed in the application; a language switch removes it
// before it installs its own and puts that one here.
extern QTranslator *installedTranslator;

extern const char *const instanceGuardIdentifier;

struct TranslationFiles
{
    QString russian;
    QString english;
};

// Every catalogue of one language ("ru", "en") in the folders, best first: the
// greater number first, and among equal numbers the one examined first (the
// folders in order, each newest first). A catalogue numbered 0 is no candidate.
QStringList translationCandidates(const QStringList &folders, const QString &languageCode);

// Newest catalogue of each language, first from the compiled-in folder, then from
// the program folder, where only a strictly greater number wins; by the names alone.
TranslationFiles findTranslationFiles(const QStringList &folders);

// The same choice, but a catalogue that does not load (a broken download, say)
// is passed over with a warning in the log for the next candidate.
TranslationFiles findLoadableTranslationFiles(const QStringList &folders);
TranslationFiles findTranslationFiles();   // loadable ones: the resources, then the program folder

// True when config/english.txt was there (and has been removed).
bool takeEnglishMarker();

// Runs the crash path in the event loop: log, updater flag, port, exit code 3.
[[noreturn]] void crashSignalHandler(int signalNumber);
void resetUpdaterFlagOnCrash(int waitMs);

// The program's entry point; the seams come from main().
int runTarvelo(int argc, char **argv, const TestSeams &seams = TestSeams());
