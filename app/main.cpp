#include "app/startup.h"
#include "app/testseams.h"

#include <QtGlobal>

#ifdef TARVELO_TEST_HOOKS
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#endif

namespace {

// The program's seams, read once here (the README lists them).
TestSeams seamsFromEnvironment()
{
    TestSeams seams;
    seams.messageTimeoutMs = qEnvironmentVariableIntValue("TARVELO_MESSAGE_TIMEOUT_MS");
    seams.closeAfterMs = qEnvironmentVariableIntValue("TARVELO_CLOSE_AFTER_MS");
    seams.writeTimeoutMs = qEnvironmentVariableIntValue("TARVELO_WRITE_TIMEOUT_MS");
    seams.downloadStallMs = qEnvironmentVariableIntValue("TARVELO_DOWNLOAD_STALL_MS");
    seams.downloadTimeLimitMs = qEnvironmentVariableIntValue("TARVELO_DOWNLOAD_TIME_LIMIT_MS");
    // The trial of a new updater that this program swaps in.
    seams.runWaitMs = qEnvironmentVariableIntValue("TARVELO_UPDATER_RUN_WAIT_MS");
#ifdef TARVELO_TEST_HOOKS
    seams.pressUpdateAppEveryMs = qEnvironmentVariableIntValue("TARVELO_UPDATE_APP_AFTER_MS");
    if (seams.pressUpdateAppEveryMs > 0) {
        const int everyMs = seams.pressUpdateAppEveryMs;
        // Presses "UPDATE APP" through its own slot whenever the window shows it.
        seams.windowShown = [everyMs](QWidget &window) {
            auto *press = new QTimer(&window);
            QObject::connect(press, &QTimer::timeout, &window, [&window] {
                const auto *button = window.findChild<QWidget *>(QStringLiteral("pushButton_update_app"));
                if (button && !button->isHidden())
                    QMetaObject::invokeMethod(&window, "on_pushButton_update_app_clicked");
            });
            press->start(everyMs);
        };
    }
#endif
    return seams;
}

} // namespace

int main(int argc, char **argv)
{
    return runTarvelo(argc, argv, seamsFromEnvironment());
}
