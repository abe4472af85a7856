#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// The state of one of the modem's data sockets, as its lines have told it.
enum class SocketState {
    None = 0,
    Opening = 1,
    Connected = 2,
    RemoteHostConnected = 3,
    Listening = 4,
    IncomingAnnounced = 5,
};

// What the modem's own lines have told about it: network registration, CSD
// call, external power, active SIM, operator and its ten data sockets.
struct ModemLogState
{
    static constexpr int socketCount = 10;

    int networkStatus = 0;
    int csdModeOn = 0;
    int externalPowerOn = 0;
    int currentSim = 0;
    QString operatorName;
    QString networkType;
    SocketState connectionStates[socketCount] = {};
    QString connectionAddresses[socketCount];
    int operatorCode = 0;
    int lastCsqCode = 57;
    bool imeiMissing = false;
    bool btCheckPending = false;
    // The line after the echo of "at+ccid" (or "at+cifsr") is the SIM card's
    // identifier (or the modem's IP address).
    bool simIdPending = false;
    bool ipAddressPending = false;

    void clearSocketStates();
    // Before a new device search, and when the modem's GSM part starts.
    void resetConnectionData();
};

// Turns the modem's log lines and the program's own lines into readable
// messages in Russian or English, from the table of device_log.json, and
// follows what the lines report in ModemLogState. Lines that need the window
// (the operator shown, the IMEI, the Bluetooth widgets, the plot's resets)
// go through the hooks.
class LogTranslator
{
public:
    struct Hooks
    {
        std::function<void(const QString &name)> showOperator;
        std::function<void(const QString &imei)> showImei;
        std::function<void()> bluetoothFound;
        std::function<void()> csdCallStarted;    // CSDclearOperatorData
        std::function<void()> modemDataReset;    // rebootOperatorData
    };

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // "ru" selects the Russian messages, anything else the English ones.
    void setLanguage(const QString &language) { m_language = language; }
    // 41 and 42 have their own module lines; every other code shares one set.
    void setModelCode(int modelCode) { m_modelCode = modelCode; }
    void setPortName(const QString &portName) { m_portName = portName; }

    ModemLogState &state() { return m_state; }
    const ModemLogState &state() const { return m_state; }

    // A stamped line ("HH:mm:ss.zzz> " and the text) gives its stamp, a blank
    // and the message, or nothing when the table has no message for it.
    QString translateStampedLine(const QString &line, const QJsonObject &table);

    // The message for a line without its stamp, or an empty text.
    QString lineTranslation(QString key, const QJsonObject &table);
    QString moduleLineTranslationA(QString key, const QJsonObject &table);
    QString moduleLineTranslationB(QString key, const QJsonObject &table);

    // The operator's name for its code (country and network code as one
    // number), translated; the code is kept in operatorCode.
    QString operatorNameFromCode(int code);
    static QString accessTechnologyName(int code);

    // The status report "^ORV_STATUS:": the operator's name to show; the
    // active SIM is taken from it while none is known.
    QString statusDataProcessing(const QString &text);

    // Fills %1, %2 ... in one pass: each value replaces the lowest-numbered
    // placeholder left, and a value's own text is never searched again.
    static QString fillPlaceholders(const QString &text, const QStringList &values);

private:
    QString message(const QString &id, const QStringList &values = QStringList()) const;
    static bool isSocket(int n) { return n >= 0 && n < ModemLogState::socketCount; }
    // The socket named by the first part; false when it is none of the ten.
    static bool socketOf(const QStringList &parts, int *n);

    QString socketSent(QString key) const;
    QString socketReceived(const QString &key) const;
    QString uartSent(const QString &key, const QString &id) const;
    QString networkRegistration(const QString &key);
    QString gpioCommand(QString key) const;
    QString waitModeCommand(QString key) const;
    QString sleepCommand(QString key) const;
    QString callerNumber(QString key, const QString &id) const;
    QString csdStarted();
    QString powerLost();
    QString powerRestored();
    QString localClient(QString key) const;
    QString imeiAnswer(const QString &key);
    QString bluetoothAnswer(const QString &key);
    bool pendingAnswer(const QString &key, QString *result);
    QString wholeLine(const QString &key);

    QString closedMessage(int n, const QString &address) const;
    QString closeSocket(int n);
    QString closeSocketForgettingAddress(int n);
    QString hostClosed(int n);
    QString connectedMessage(int n) const;

    QString operatorLineA(QString key);
    QString openingA(QString key);
    QString openedA(const QString &key);
    QString serverStartA(QString key) const;
    QString clientA(const QString &key);
    QString closedA(const QString &key);

    QString operatorLineB(QString key);
    QString openingB(const QString &key, int addressField, int portField, int minimumFields);
    static bool socketStatusOf(QString key, int *n, QString *lineAddress, QString *status);
    QString socketStatusB(const QString &key);
    QString socketEventB(QString key);
    QString acceptB(const QString &key);
    QString noCarrierB(const QString &key);
    QString hangUpB(QString key);
    QString serverAbortedB();
    QString connectOkB(const QString &key);
    QString closedB(const QString &key);
    QString connectionStatusB(const QString &key);
    QString serverPortB(const QString &key) const;
    QString remoteIpB(QString key);
    QString listenB(const QString &key) const;
    QString ipAddressB(const QString &key);

    ModemLogState m_state;
    Hooks m_hooks;
    QString m_language;
    int m_modelCode = 0;
    QString m_portName;
    const QJsonObject *m_table = nullptr;
};
