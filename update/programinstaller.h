#pragma once

#include "filereplacement.h"
#include "signaturefile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class PublisherSignature;
class QFile;

// A file of temp/ counts only when it is a regular file with this one name:
// a symbolic link is never followed, a hard link (a second name of a file
// that may lie elsewhere) never read, a pipe never opened in a way that
// blocks. Opens it for reading and returns the descriptor; anything else of
// that name is removed, and -1 returned with the reason in problem.
int openOwnRegularFile(const QString &path, QString *problem);

// A program or updater waiting in temp/ with its signature beside it: used
// only while it is a file of its own that the publisher's signature proves.
// Else the download and its signature are deleted, with the reason in
// problem.
enum class DownloadCheck { Signed, NotOwnFile, NotSigned };
DownloadCheck checkSignedDownload(PublisherSignature &publisher, const QString &path, const SignedFor &expected,
                                  QString *problem);
// The same check for a small file that is read rather than installed (the
// change list): its bytes, at most maxBytes, are read through the very
// descriptor that was checked, so what is shown is what the signature proved.
DownloadCheck readSignedDownload(PublisherSignature &publisher, const QString &path, const SignedFor &expected,
                                 qint64 maxBytes, QByteArray *bytes, QString *problem);

// The state of a replacement on trial, kept beside the program in the
// program folder (<program>.trial) from before the installed file gets its
// backup until the trial is decided: the version put in place and, once
// started, its process id. An installer that dies meanwhile leaves it for
// the next start of the other program to finish.
class TrialRecord
{
public:
    explicit TrialRecord(const QString &plainName);

    QString path() const;
    bool exists() const;
    bool write(int version, qint64 pid = 0);
    int version() const;
    qint64 pid() const;
    void remove();

    // A version that failed its trial is not taken again until the server
    // offers a newer one (versions.ini, <program>_failed).
    static int failedVersion(const QString &plainName);
    static void recordFailedVersion(const QString &plainName, int version);

private:
    QString m_name;
};

// How an installer waits for the verdict of a trial: the updater blocks, it
// has nothing else to do; the configuration program lets its window run and
// looks again on a timer. look() is asked until it has a verdict, then
// decided() is called once with it.
class TrialWait
{
public:
    virtual ~TrialWait() = default;
    virtual void wait(std::function<ProgramTrial::Verdict()> look,
                      std::function<void(ProgramTrial::Verdict)> decided) = 0;
};

class BlockingTrialWait : public TrialWait
{
public:
    void wait(std::function<ProgramTrial::Verdict()> look,
              std::function<void(ProgramTrial::Verdict)> decided) override;
};

class TimerTrialWait : public QObject, public TrialWait
{
public:
    explicit TimerTrialWait(QObject *parent = nullptr);
    void wait(std::function<ProgramTrial::Verdict()> look,
              std::function<void(ProgramTrial::Verdict)> decided) override;

private:
    void lookOnce();

    QTimer m_timer;
    std::function<ProgramTrial::Verdict()> m_look;
    std::function<void(ProgramTrial::Verdict)> m_decided;
};

// Installs a signed program or updater (the download temp/<name>.tmp with
// its signature beside it) over the installed one and puts it on trial; the
// one installer both programs use. The download is opened once, as a
// regular file of its own, and copied into a new file of the program folder;
// that copy, read through the descriptor it was written with, is what the
// publisher's signature must prove, and it is what is renamed over the
// installed file. So nothing put into temp/ after the check is installed,
// and nothing is written through a link out of the program folder.
class ProgramInstaller
{
public:
    enum class Outcome { Installed, NotOwnFile, NotSigned, NotReplaced };

    // plainName: "tarvelo" or "updater".
    ProgramInstaller(const QString &plainName, const QString &downloadPath, int trialLimitMs);

    // expected: what its signature must have been made for. version: the
    // number the server lists for it (0 when none does), kept
    // in the trial's record and recorded as failed when it fails.
    // NotOwnFile, NotSigned: the download and its signature are deleted,
    // problem() says why.
    // NotReplaced: the installed one stays, and so does the download.
    Outcome install(PublisherSignature &publisher, const SignedFor &expected, int version);
    QString problem() const { return m_problem; }
    QString installedPath() const { return m_replacement.installedPath(); }

    // The trial: start() launches the program now installed (false when it
    // could not be, pid is its process id); wait decides when the verdict is
    // asked for; decided() hears it before anything is committed or put
    // back, so that the caller can let go of what the new program waits for.
    void runTrial(TrialWait &wait, const std::function<bool(qint64 *pid)> &start,
                  std::function<void(ProgramTrial::Verdict)> decided);
    // The new one stays, its backup goes.
    void keep();
    // The previous one comes back; the version is recorded as failed. False
    // when it could not be put back (problem()).
    bool giveWay(ProgramTrial::Verdict verdict);
    QString failureText(ProgramTrial::Verdict verdict) const { return m_trial.failureText(verdict); }

private:
    bool copyIntoProgramFolder(int source, const QString &copyPath, QFile &copy);
    Outcome refuse(Outcome outcome, const QString &why);
    void endTrial();

    QString m_name;
    QString m_download;
    FileReplacement m_replacement;
    ProgramTrial m_trial;
    TrialRecord m_record;
    int m_version = 0;
    QString m_problem;
};

// What an installer that died during a replacement left unfinished: the new
// program or updater stays when it has shown that it runs (its mark is
// there, or comes while it still runs, within the limit), else the previous
// one is put back and the version recorded as failed. Each program finishes
// the replacements of the other, which only it installs; true when one was
// finished.
bool finishInterruptedTrial(const QString &plainName, int trialLimitMs);
