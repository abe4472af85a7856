/*
 * Turns signals into either an ordinary shutdown or an immediate exit. A termination signal puts
 * its number into a pipe and starts an alarm; the notifier in the event loop reads the byte, stops
 * the alarm and calls the stored handler. A fatal signal, or an alarm that runs out, logs a line,
 * forks a clean-up copy and exits. What the handlers need, such as the executable's path and the
 * updater's pid, is kept in globals filled in beforehand.
 */
#include "crashsignals.h"

#include "logfile.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace CrashSignals {

const char *const cleanupArgument = "--crash-cleanup";

namespace {

int selfPipe[2] = {-1, -1};
std::function<void(int)> terminationHandler;
// A termination the event loop has not taken up within this time is carried
// out by the signal path itself: the loop may not run yet (the start), or the
// main thread may wait on something that never comes.
constexpr unsigned int loopAnswerSeconds = 2;
volatile sig_atomic_t pendingTermination = 0;
// Atomic because ordinary code sets it while a signal handler may read it at any moment; 0 stands
// until a pid is set.
std::atomic<long long> updaterPid{0};
char executablePath[4096] = {0};

void formatNumber(long long value, char *out, size_t size)
{
    // Formatted by hand because snprintf is not async-signal-safe. Digits come out lowest first,
    // so 407 is stored as 7, 0, 4 and then copied backwards; zero and negative values give "0".
    char digits[24];
    int count = 0;
    if (value <= 0) {
        digits[count++] = '0';
    } else {
        while (value > 0 && count < int(sizeof digits)) {
            digits[count++] = char('0' + value % 10);
            value /= 10;
        }
    }
    size_t i = 0;
    while (count > 0 && i + 1 < size)
        out[i++] = digits[--count];
    out[i] = '\0';
}

void startCleanupCopy()
{
    // Without a known path there is nothing to start, and the caller goes straight on to its exit.
    if (executablePath[0] == '\0')
        return;
    char pidText[24];
    formatNumber(updaterPid, pidText, sizeof pidText);
    const pid_t child = fork();
    if (child == 0) {
        // Detached: it must not hold the dying program's terminal or pipes.
        setsid();
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, 0);
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        char *const arguments[] = {executablePath, const_cast<char *>(cleanupArgument), pidText, nullptr};
        execv(executablePath, arguments);
        // Reached only when execv fails. _exit keeps the child from running the exit handlers and
        // flushing the stdio buffers it inherited from the parent.
        _exit(127);
    }
}

void fatalSignalHandler(int signalNumber)
{
    writeLogLineFromSignalHandler("Critical", messageFor(signalNumber));
    startCleanupCopy();
    // The kernel releases the serial port and every other descriptor.
    _exit(crashExitCode);
}

void terminationSignalHandler(int signalNumber)
{
    // Stored before the alarm is set, so that unansweredTerminationHandler can name the signal
    // that was left waiting. If the pipe could not be made, the write fails and the alarm alone
    // ends the program.
    pendingTermination = signalNumber;
    const unsigned char code = static_cast<unsigned char>(signalNumber);
    ssize_t ignored = ::write(selfPipe[1], &code, 1);
    (void)ignored;
    ::alarm(loopAnswerSeconds);
}

// The event loop did not take up the termination in time.
void unansweredTerminationHandler(int)
{
    fatalSignalHandler(pendingTermination ? int(pendingTermination) : SIGTERM);
}

void install(int signalNumber, void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // A fatal handler is dropped on entry, so the same fault inside it takes the default action
    // instead of starting it again. The other handlers stay, and system calls they interrupt are
    // resumed where the system allows it.
    action.sa_flags = (handler == fatalSignalHandler) ? int(SA_RESETHAND) : int(SA_RESTART);
    sigaction(signalNumber, &action, nullptr);
}

} // namespace

const char *messageFor(int signalNumber)
{
    switch (signalNumber) {
    case SIGINT: return "Caught SIGINT: interactive attention signal, probably a ctrl+c";
    case SIGILL: return "Caught SIGILL: illegal instruction";
    case SIGFPE: return "Caught SIGFPE: arithmetic exception, such as divide by zero";
    case SIGSEGV: return "Caught SIGSEGV: segfault";
    case SIGABRT: return "Caught SIGABRT: usually caused by an abort() or assert()";
    default: return "Caught SIGTERM: a termination request was sent to the program";
    }
}

void ignoreFileSizeLimitSignal()
{
    install(SIGXFSZ, SIG_IGN);
}

void setUpdaterPid(long long pid)
{
    updaterPid = pid;
}

void installEarly()
{
    // An open pipe marks the work as done, which lets install() call this again without harm.
    if (selfPipe[0] >= 0)
        return;
    // readlink adds no terminator, hence the byte held back and the zero written below; a failure
    // leaves an empty path.
    const ssize_t length = ::readlink("/proc/self/exe", executablePath, sizeof executablePath - 1);
    executablePath[length > 0 ? length : 0] = '\0';
    // The pipe comes before the handlers, since terminationSignalHandler writes to it as soon as
    // it is installed.
    if (::pipe2(selfPipe, O_CLOEXEC) != 0)
        selfPipe[0] = selfPipe[1] = -1;
    install(SIGSEGV, fatalSignalHandler);
    install(SIGABRT, fatalSignalHandler);
    install(SIGFPE, fatalSignalHandler);
    install(SIGILL, fatalSignalHandler);
    install(SIGALRM, unansweredTerminationHandler);
    install(SIGINT, terminationSignalHandler);
    install(SIGTERM, terminationSignalHandler);
}

void install(std::function<void(int)> onTermination)
{
    installEarly();
    terminationHandler = std::move(onTermination);
    static QSocketNotifier *notifier = nullptr;
    // Made once; a later call only swaps terminationHandler, which the lambda looks up at each
    // signal. A byte written before the notifier exists waits in the pipe and is delivered when
    // the loop runs.
    if (!notifier && selfPipe[0] >= 0) {
        notifier = new QSocketNotifier(selfPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, [] {
            unsigned char code = 0;
            if (::read(selfPipe[0], &code, 1) != 1)
                return;
            // The loop has it: the ordinary path runs, however long it takes.
            ::alarm(0);
            if (terminationHandler)
                terminationHandler(code);
        });
    }
}

} // namespace CrashSignals
