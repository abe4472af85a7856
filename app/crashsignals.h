#pragma once

#include <functional>

// Signal handling for the crash path. SIGINT and SIGTERM are carried into the
// event loop through a self-pipe, where onTermination runs as ordinary code.
// SIGSEGV, SIGABRT, SIGFPE and SIGILL cannot safely run Qt code: their handler
// writes the log line with async-signal-safe calls, hands the rest of the clean-up
// to a fresh copy of the program started with cleanupArgument, and exits with 3.
namespace CrashSignals {

constexpr int crashExitCode = 3;
extern const char *const cleanupArgument;   // "--crash-cleanup"

// Installs the handlers for SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGINT and
// SIGTERM, in this order, before anything else of the start runs. Until the
// event loop takes up a SIGINT or SIGTERM (and whenever it does not within
// two seconds, as when the main thread waits on something) the signal path
// ends the program itself, as for a fatal signal.
void installEarly();
// Carries SIGINT and SIGTERM into the event loop from now on. Needs the
// application object (for the self-pipe's notifier).
void install(std::function<void(int)> onTermination);

// A write beyond the file-size limit (ulimit -f) fails with its error instead
// of ending the program, so a file being saved can be given up cleanly.
void ignoreFileSizeLimitSignal();

// The log line for a signal; every signal without its own line reads as SIGTERM.
const char *messageFor(int signalNumber);

// Remembered for the clean-up copy, which kills it after the updater flag is reset.
void setUpdaterPid(long long pid);

} // namespace CrashSignals
