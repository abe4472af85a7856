#pragma once

#include <functional>

class QWidget;

// What an unattended run (the tests) may change in the programs: shorter
// waits, and in a build configured for the tests (TARVELO_TEST_HOOKS) two
// hooks that act. Each program reads its seams once, in its main(), from the
// environment (the README lists the variables), and hands them to the objects
// that wait; the seams no variable names are there for the tests that build
// the main window in their own process. Zero leaves the shipped behaviour.
//
// A wait can only be shortened, never lengthened: every shipped bound holds
// whatever the environment says (shorter() keeps the shipped wait for a value
// above it, zero or a negative one).
struct TestSeams
{
    // The program.
    int messageTimeoutMs = 0;     // the second-instance message closes by itself (shipped: waits for the user)
    int closeAfterMs = 0;         // the window closes through its ordinary path (shipped: stays open)
    int writeTimeoutMs = 0;       // the settings writer's wait per command attempt (shipped: 5000 ms)

    // Both programs' downloads.
    int downloadStallMs = 0;      // silence after which a download is given up (shipped: 30 s)
    int downloadTimeLimitMs = 0;  // a download's whole time (shipped: its kind's own)

    // The trial of a new program or updater: the wait for its mark (shipped: 60 s).
    int runWaitMs = 0;

    // The main window's own waits, which no variable sets.
    // The firmware transfer's protocol waits, each on its own (shipped:
    // XmodemSender::Timing's).
    struct XmodemWaits
    {
        int startWaitMs = 0;
        int answerWaitMs = 0;
        int cancelWaitMs = 0;
        int eotPauseMs = 0;
        int eotWaitMs = 0;
        int settleMs = 0;
        int echoWaitMs = 0;
        int finalAnswerMs = 0;
    } xmodemWaits;
    int modemRestartWaitMs = 0;   // for the modem to go away after a firmware update (shipped: 60 s)
    int updaterSwapDelayMs = 0;   // for the old updater to end before its swap (shipped: 4000 ms)
    int updaterReleaseWaitMs = 0; // for the old updater to let go of its lock (shipped: 3000 ms)
    int modemLogSilenceMs = 0;    // silence that gives up the modem log's download (shipped: 10 s)
    // A test without a modem keeps the search for one out of what it watches:
    // the search's timer is armed as shipped, but its tick does nothing
    // (shipped: the tick lists the ports and follows the connection).
    bool noModemSearch = false;

    // The updater.
    int updaterPollMs = 0;        // its poll of update.ini (shipped: 3000 ms)
    int installWaitMs = 0;        // its pause after a confirmation (shipped: 2000 ms)
    int releaseWaitMs = 0;        // its wait for the program to end before it installs (shipped: 30000 ms)

    // The acting hooks, set only in a build with TARVELO_TEST_HOOKS (the run
    // command's build has neither). The program presses "UPDATE APP" itself
    // once it shows, looking every that many milliseconds; the updater stops
    // itself (SIGKILL) at that file step of its replacements, counted from 1.
    int pressUpdateAppEveryMs = 0;
    int killAtReplacementStep = 0;
    // What the program's main() does with the main window once it shows
    // (the "UPDATE APP" hook); empty in a shipped build.
    std::function<void(QWidget &window)> windowShown;

    // The wait to use: the seam's when it is set and shorter than the shipped one.
    static constexpr int shorter(int shippedMs, int seamMs)
    {
        return seamMs > 0 && seamMs < shippedMs ? seamMs : shippedMs;
    }
};
