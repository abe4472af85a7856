// modem-sim: a simulated Orv modem on a pseudo-terminal, published as a serial
// port in the ports folder. See simulator.h and misbehaviour.h.
#include "simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler writes to end 0 and the notifier in main reads from end 1. They sit at
// namespace scope because a signal handler receives no context pointer, and they stay -1 until
// installSignalForwarding fills them in.
int signalPipe[2] = {-1, -1};

// Runs in signal context, possibly in the middle of any other code, so it is limited to write(),
// which is async-signal-safe. The number itself travels as one byte (SIGTERM is 15 on Linux), and
// the event loop does the real work later through handleSignal.
void forwardSignal(int signalNumber)
{
    const char byte = char(signalNumber);
    const ssize_t written = ::write(signalPipe[0], &byte, 1);
    (void)written;
}

// Leads the signals into the event loop as bytes on a socket pair. Returns false when the pair
// cannot be created. SIGPIPE is ignored as well, so writing to a pipe whose reader has gone gives
// an error return instead of ending the process.
bool installSignalForwarding()
{
    // The pair has to exist before the handlers are installed; otherwise an early signal would
    // make the handler write to descriptor -1 and be lost. SOCK_CLOEXEC keeps both ends out of any
    // program started with exec.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, a restartable system call that a signal interrupts carries on instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    // The default action of all five is to end the process, so without a handler SIGUSR1 would
    // kill the simulator rather than reach handleSignal.
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2})
        sigaction(signalNumber, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    return true;
}

// Ties an accepted model name to the hardware version reported when --hard is not given.
struct ModelDefaults
{
    const char *model;
    const char *hardware;
};

// This table decides which models are accepted. The help text of --model and the error for an
// unknown model spell the names out separately, so a new row means changing those two as well.
const ModelDefaults modelDefaults[] = {
    {"OrvKa", "8.0"},
    {"OrvLo", "3.1"},
    {"OrvMi", "4.2"},
    {"OrvNu", "4.3"},
};

// Returns false in every case, so that parseOptions can report a problem and leave in a single
// return statement.
bool fail(const QString &message)
{
    std::fprintf(stderr, "modem-sim: %s\n", qPrintable(message));
    return false;
}

// Fills *options from the command line and the environment. It stops at the first bad value with a
// message on stderr and returns false; the fields set before that keep their new values, so
// *options is usable only after true.
bool parseOptions(const QCoreApplication &application, SimulatorOptions *options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "A simulated Orv modem on a pseudo-terminal, published as a serial port.\n"
            "Prints \"ready NAME DEVICE\" once the port is listed. Control lines (stdin with\n"
            "--stdin-control, or the --control FIFO): ping, rule RULE, clear-rules,\n"
            "unplug [back=MS], plug, power-cycle, set KEY VALUE, csq N [N ...], status VALUE, live TEXT,\n"
            "raw TEXT (no line end added), flood BYTES [rate=N], noise BYTES|for=MS [seed=N]\n"
            "[rate=N] (N bytes a second),\n"
            "flash-log FILE, flash-events N [seed=S], dump [FILE], mark, written FILE (the\n"
            "keys written since the mark), loader (opens the firmware loader, for a plain\n"
            "XMODEM sender), quit; each answered \"ok WORD\" or \"error WORD: reason\".\n"
            "Signals: SIGUSR1 unplugs, SIGUSR2 plugs back in, SIGTERM/SIGINT stop."));
    parser.addHelpOption();
    // An option with a value name takes an argument; one without, such as --strict, is a plain
    // flag read with isSet. A fourth argument is the default: value() returns it when the option
    // is absent, while isSet() still says false.
    const QCommandLineOption portsDir(QStringLiteral("ports-dir"), QStringLiteral("Ports folder (default: $TARVELO_PORTS_DIR)."), QStringLiteral("dir"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port name (default COM7)."), QStringLiteral("name"), QStringLiteral("COM7"));
    const QCommandLineOption description(QStringLiteral("description"), QStringLiteral("Port description."), QStringLiteral("text"), QStringLiteral("Orv USB Modem"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("OrvKa, OrvLo, OrvMi (default) or OrvNu."), QStringLiteral("model"), QStringLiteral("OrvMi"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Name answer (default MODEL.A_B)."), QStringLiteral("text"));
    const QCommandLineOption hardware(QStringLiteral("hard"), QStringLiteral("Hardware version."), QStringLiteral("version"));
    const QCommandLineOption software(QStringLiteral("soft"), QStringLiteral("Software version."), QStringLiteral("version"), QStringLiteral("2.2-0.100512"));
    const QCommandLineOption build(QStringLiteral("build"), QStringLiteral("Build answer."), QStringLiteral("text"), QStringLiteral("2024-01-15 10:12"));
    const QCommandLineOption imei(QStringLiteral("imei"), QStringLiteral("IMEI."), QStringLiteral("digits"), QStringLiteral("861234050012345"));
    const QCommandLineOption bluetooth(QStringLiteral("bt"), QStringLiteral("Bluetooth check answer: 0 unknown yet, 1 none, 2 or 3 fitted."), QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Service-mode password."), QStringLiteral("text"), QStringLiteral("1738"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Start from these settings (at$key=value lines or a settings file)."), QStringLiteral("file"));
    const QCommandLineOption dump(QStringLiteral("dump"), QStringLiteral("Write the configuration here at exit."), QStringLiteral("file"));
    const QCommandLineOption transcript(QStringLiteral("transcript"), QStringLiteral("Record every command here."), QStringLiteral("file"));
    const QCommandLineOption misbehave(QStringLiteral("misbehave"), QStringLiteral("A misbehaviour rule (repeatable)."), QStringLiteral("rule"));
    const QCommandLineOption control(QStringLiteral("control"), QStringLiteral("Read control lines from this FIFO (created when missing)."), QStringLiteral("fifo"));
    const QCommandLineOption stdinControl(QStringLiteral("stdin-control"), QStringLiteral("Read control lines from stdin; stop at its end."));
    const QCommandLineOption liveInterval(QStringLiteral("live-interval"), QStringLiteral("Milliseconds between live log lines (default 2000)."), QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption liveLines(QStringLiteral("live-lines"), QStringLiteral("Live log lines to cycle through, one a line."), QStringLiteral("file"));
    const QCommandLineOption csq(QStringLiteral("csq"), QStringLiteral("Signal report value, or values taken in turn: 5,10,31 (default 17)."), QStringLiteral("n[,n...]"), QStringLiteral("17"));
    const QCommandLineOption flashLog(QStringLiteral("flash-log"), QStringLiteral("The stored event log that at$flash_read sends, as it is."), QStringLiteral("file"));
    const QCommandLineOption flashEvents(QStringLiteral("flash-events"), QStringLiteral("A stored event log of N generated records."), QStringLiteral("n"));
    const QCommandLineOption status(QStringLiteral("status"), QStringLiteral("Status report value."), QStringLiteral("text"));
    const QCommandLineOption strict(QStringLiteral("strict"), QStringLiteral("Reads of unknown settings answer ERROR."));
    const QCommandLineOption imageFile(QStringLiteral("image-file"), QStringLiteral("Where the firmware loader keeps what it received."), QStringLiteral("file"));
    const QCommandLineOption softAfterApply(QStringLiteral("soft-after-apply"), QStringLiteral("Software version after a restart into a loaded image."), QStringLiteral("version"));
    const QCommandLineOption applyRestart(QStringLiteral("apply-restart-ms"), QStringLiteral("How long the modem stays away when it restarts (default 2000)."), QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption loaderStart(QStringLiteral("loader-start-ms"), QStringLiteral("Milliseconds between the loader's start requests (default 1000)."), QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption loaderStartRequests(QStringLiteral("loader-start-requests"), QStringLiteral("Start requests the loader sends before it gives up, one interval after the last (default 60)."), QStringLiteral("n"), QStringLiteral("60"));
    const QCommandLineOption loaderGluedStart(QStringLiteral("loader-glued-start"), QStringLiteral("The loader's first start request leaves in one write with the echo of at$frm_load=u."));
    const QCommandLineOption loaderSilence(QStringLiteral("loader-silence-ms"), QStringLiteral("Silence in a transfer that earns a NAK (default 1500)."), QStringLiteral("ms"), QStringLiteral("1500"));
    parser.addOptions({portsDir, port, description, model, name, hardware, software, build, imei, bluetooth, password,
                       settings, dump, transcript, misbehave, control, stdinControl, liveInterval, liveLines, csq,
                       flashLog, flashEvents, status, strict, imageFile, softAfterApply, applyRestart, loaderStart,
                       loaderStartRequests, loaderGluedStart, loaderSilence});
    // process() needs the options added above. It handles --help and unknown options itself by
    // printing a message and ending the process, so the code below sees only well-formed command
    // lines.
    parser.process(application);

    // The test is isSet, not an empty value: an explicit but empty --ports-dir= does not fall back
    // to the environment variable and is refused by the next check.
    options->portsFolder = parser.isSet(portsDir) ? parser.value(portsDir) : QString::fromLocal8Bit(qgetenv("TARVELO_PORTS_DIR"));
    if (options->portsFolder.isEmpty())
        return fail(QStringLiteral("no ports folder: give --ports-dir or set TARVELO_PORTS_DIR"));
    options->portName = parser.value(port);
    // A slash would turn the name into a path, and the leading-dot test covers "." and ".." as
    // well as hidden names. "../COM7" fails on both counts.
    if (options->portName.isEmpty() || options->portName.contains(QLatin1Char('/')) || options->portName.startsWith(QLatin1Char('.')))
        return fail(QStringLiteral("unusable port name: %1").arg(options->portName));
    options->description = parser.value(description);

    ModemIdentity &identity = options->identity;
    identity.model = parser.value(model);
    const ModelDefaults *defaults = nullptr;
    // The comparison is exact and case-sensitive, so "orvmi" is refused. The pointer kept here
    // refers to the static table and stays valid after the loop.
    for (const ModelDefaults &entry : modelDefaults) {
        if (identity.model == QLatin1String(entry.model))
            defaults = &entry;
    }
    if (!defaults)
        return fail(QStringLiteral("unknown model %1 (OrvKa, OrvLo, OrvMi, OrvNu)").arg(identity.model));
    // The fallback depends on the chosen model, so it cannot be a fixed parser default: OrvMi
    // gives "OrvMi.A_B". The hardware version below works the same way, with 4.2 from the table
    // for OrvMi.
    identity.name = parser.isSet(name) ? parser.value(name) : identity.model + QStringLiteral(".A_B");
    identity.hardware = parser.isSet(hardware) ? parser.value(hardware) : QString::fromLatin1(defaults->hardware);
    identity.software = parser.value(software);
    identity.build = parser.value(build);
    identity.imei = parser.value(imei);
    identity.bluetooth = parser.value(bluetooth);
    identity.password = parser.value(password).toUtf8();

    options->settingsFile = parser.value(settings);
    options->dumpFile = parser.value(dump);
    options->transcriptFile = parser.value(transcript);
    options->misbehaviour = parser.values(misbehave);
    options->controlFifo = parser.value(control);
    options->stdinControl = parser.isSet(stdinControl);
    options->liveLinesFile = parser.value(liveLines);
    options->strictKeys = parser.isSet(strict);
    options->status = parser.value(status).toUtf8();
    options->imageFile = parser.value(imageFile);
    options->softwareAfterApply = parser.value(softAfterApply);
    bool isNumber = false;
    // Returns the number and reports success through the captured isNumber, which every call
    // overwrites, so the flag has to be tested before the next call. "0" and "-5" parse but are
    // refused by value > 0; "1500ms" is refused because toInt wants the whole text to be a number.
    const auto positive = [&parser, &isNumber](const QCommandLineOption &option) {
        const int value = parser.value(option).toInt(&isNumber);
        isNumber = isNumber && value > 0;
        return value;
    };
    options->applyRestartMs = positive(applyRestart);
    if (!isNumber)
        return fail(QStringLiteral("--apply-restart-ms needs a positive number of milliseconds"));
    options->loaderTiming.startIntervalMs = positive(loaderStart);
    if (!isNumber)
        return fail(QStringLiteral("--loader-start-ms needs a positive number of milliseconds"));
    options->loaderTiming.startRequests = positive(loaderStartRequests);
    if (!isNumber)
        return fail(QStringLiteral("--loader-start-requests needs a positive number"));
    options->loaderGluedStart = parser.isSet(loaderGluedStart);
    options->loaderTiming.silenceMs = positive(loaderSilence);
    if (!isNumber)
        return fail(QStringLiteral("--loader-silence-ms needs a positive number of milliseconds"));
    options->liveIntervalMs = parser.value(liveInterval).toInt(&isNumber);
    if (!isNumber || options->liveIntervalMs < 1)
        return fail(QStringLiteral("--live-interval needs a positive number of milliseconds"));
    // Emptied first so that the list holds just the values given by the option or its default.
    options->csq.clear();
    // "5,10,31" gives three values in that order. An empty piece is not a number, so "5,,31" and
    // an empty argument are both refused, and the list has at least one value on success.
    for (const QString &value : parser.value(csq).split(QLatin1Char(','))) {
        options->csq << value.toInt(&isNumber);
        if (!isNumber)
            return fail(QStringLiteral("--csq needs numbers"));
    }
    options->flashLogFile = parser.value(flashLog);
    // The option has no default, so converting its value when absent would fail. The isSet test
    // leaves flashEvents at its initial value in that case. Zero records is a valid request.
    if (parser.isSet(flashEvents)) {
        options->flashEvents = parser.value(flashEvents).toInt(&isNumber);
        if (!isNumber || options->flashEvents < 0)
            return fail(QStringLiteral("--flash-events needs a number of records"));
    }
    return true;
}

} // namespace

// Exit status 2 means unusable options and 1 means that startup failed; otherwise the status is
// whatever the event loop returns.
int main(int argc, char *argv[])
{
    // The application object comes first because the parser takes its arguments from it and the
    // socket notifier below relies on Qt's event dispatcher.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("modem-sim"));

    SimulatorOptions options;
    if (!parseOptions(application, &options))
        return 2;
    // Has to succeed before the notifier is built, since that takes its descriptor from
    // signalPipe[1].
    if (!installSignalForwarding()) {
        std::fprintf(stderr, "modem-sim: cannot set up signal handling\n");
        return 1;
    }

    // Declared before the notifier and so destroyed after it, which keeps the reference captured
    // by the lambda valid for as long as the notifier can fire.
    Simulator simulator(options);
    QSocketNotifier signalNotifier(signalPipe[1], QSocketNotifier::Read);
    // Takes one byte per activation. The notifier fires again while bytes remain in the socket, so
    // two signals in quick succession lead to two handleSignal calls. This runs in the event loop,
    // where ordinary code is allowed again.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &simulator, [&simulator] {
        char byte = 0;
        if (::read(signalPipe[1], &byte, 1) == 1)
            simulator.handleSignal(byte);
    });

    QString error;
    // Called once the notifier is connected, so a signal that arrives during startup waits in the
    // socket until exec() runs the loop.
    if (!simulator.start(&error)) {
        std::fprintf(stderr, "modem-sim: %s\n", qPrintable(error));
        return 1;
    }
    return application.exec();
}
