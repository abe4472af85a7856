// The default settings: a new installation gets an editable copy of the
// shipped default settings file, the defaults map is the built-in table
// completed by that file's own values, and the default-settings button fills
// the pages from the file after asking.
#include "readingbench.h"

#include "update/updatefiles.h"
#include "link/commandvalues.h"
#include "link/ucs2hex.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const QString createdLine = QStringLiteral("Default settings file not found. Creating new from resources:");

QByteArray resourceBytes()
{
    QFile resource(QStringLiteral(":/resources/config/default_settings.orv2"));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

QHash<QString, QString> builtInTable()
{
    QHash<QString, QString> table;
    for (const auto &entry : CommandValues::builtInDefaults(QStringLiteral("1738")))
        table.insert(entry.first, entry.second);
    return table;
}

QString defaultsFile(const TestEnvironment &environment)
{
    return environment.config(QStringLiteral("default_settings.orv2"));
}

// The shipped file with one record's value replaced.
QByteArray editedDefaults(const QString &command, const QString &value)
{
    QString text = QString::fromUtf8(resourceBytes());
    const int at = text.indexOf(command);
    const int end = text.indexOf(QLatin1Char('%'), at);
    const QString record = command + value;
    text.replace(at - 4, end - at + 4, QStringLiteral("%1").arg(record.size(), 4, 10, QLatin1Char('0')) + record);
    return text.toUtf8();
}

} // namespace

class DefaultSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void newInstallationGetsTheShippedFile()
    {
        TestEnvironment environment;
        MainWindow *window = startMainWindow(environment);
        const QString path = defaultsFile(environment);
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), resourceBytes());
        QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const auto logOf = [&environment] {
            return environment.readFile(environment.logs() + QLatin1Char('/')
                                        + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
                                        + QStringLiteral(".txt"));
        };
        QCOMPARE(logOf().count(createdLine), 1);
        QVERIFY(logOf().contains(QStringLiteral("Debug: ") + createdLine));

        // The map: the built-in table, the file's own SMS text, and the three
        // values only the file gives.
        QHash<QString, QString> expected = builtInTable();
        expected.insert(QStringLiteral("at$sms_text="), toUcs2Hex(QStringLiteral("OrvKa(Mi).A/B")));
        expected.insert(QStringLiteral("at$port_dsize0="), QStringLiteral("0"));
        expected.insert(QStringLiteral("at$port_dsize1="), QStringLiteral("0"));
        expected.insert(QStringLiteral("at$csd_intf="), QStringLiteral("0"));
        QCOMPARE(probe(window).commandValues().defaults(), expected);
        // The pages show the file; the PIN fields are empty, their switches
        // off, so a write before any read leaves the modem's PINs alone.
        QCOMPARE(probe(window).ui()->lineEdit_sms_text->text(), QStringLiteral("OrvKa(Mi).A/B"));
        QCOMPARE(probe(window).ui()->lineEdit_ping_ip1->text(), QStringLiteral("google.com"));
        QVERIFY(!probe(window).ui()->pushButton_not_change_pin1->isChecked());
        QVERIFY(probe(window).ui()->lineEdit_pin_sim1->text().isEmpty());
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        retireMainWindow(window);

        // A later start finds the file and creates nothing.
        MainWindow *second = startMainWindow(environment);
        QCOMPARE(logOf().count(createdLine), 1);
        retireMainWindow(second);
    }

    void editedFileWinsOverTheTable()
    {
        TestEnvironment environment;
        environment.writeFile(defaultsFile(environment), editedDefaults(QStringLiteral("at$sim_chg="), QStringLiteral("45")));
        // This version has run here before: a first start of a newer version
        // would retire the copy for the resource's.
        environment.writeFile(environment.config(QStringLiteral("versions.ini")),
                              "[General]\ntarvelo=" + QByteArray::number(UpdateFiles::versionNumber(
                                      QString::fromLatin1(MainWindow::programVersion()))) + "\n");
        MainWindow *window = startMainWindow(environment);
        QCOMPARE(probe(window).commandValues().defaults().value(QStringLiteral("at$sim_chg=")), QStringLiteral("45"));
        QCOMPARE(probe(window).ui()->spinBox_sim_change_interval->value(), 45);
        retireMainWindow(window);
    }

    // A file that cannot be read leaves the map to the built-in table.
    void unreadableFileLeavesTheTable()
    {
        TestEnvironment environment;
        QDir().mkpath(defaultsFile(environment));
        MainWindow *window = startMainWindow(environment);
        QCOMPARE(probe(window).commandValues().defaults(), builtInTable());
        retireMainWindow(window);
    }

    void defaultSettingsCommand()
    {
        TestEnvironment environment;
        MainWindow *window = startMainWindow(environment, withoutModemSearch());
        Ui_MainWindow *ui = probe(window).ui();
        const QString path = defaultsFile(environment);

        // Busy: nothing, no question.
        ui->spinBox_main_sim_return_interval->setValue(99);
        {
            const MainWindow::OperationScope reading(window, MainWindow::Operation::Read);
            MessageRecorder recorder(probe(window).dialogWindow());
            ui->pushButton_default_settings->click();
            QVERIFY(recorder.looks.waitForNextTwo());
            QCOMPARE(recorder.messages.size(), 0);
        }

        // No: the pages stay.
        {
            MessageRecorder recorder(probe(window).dialogWindow());
            ui->pushButton_default_settings->click();
            QCOMPARE(recorder.messages.size(), 1);
            QCOMPARE(recorder.messages.first().text, QStringLiteral("Do you want to set\ndefault settings?"));
        }
        QCOMPARE(ui->spinBox_main_sim_return_interval->value(), 99);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);

        // Yes, with the file edited meanwhile: the pages show the edit; the
        // PINs are emptied; the signal poll runs again only with its plot on.
        environment.writeFile(path, editedDefaults(QStringLiteral("at$sim_rtn="), QStringLiteral("33")));
        ui->lineEdit_pin_sim1->setText(QStringLiteral("1234"));
        ui->pushButton_enable_csq_plot->setChecked(false);
        {
            MessageRecorder recorder(probe(window).dialogWindow());
            recorder.answerYes = true;
            ui->pushButton_default_settings->click();
            QCOMPARE(recorder.messages.size(), 2);
            QCOMPARE(recorder.messages.at(1).text, QStringLiteral("The default settings are set"));
        }
        QCOMPARE(ui->spinBox_main_sim_return_interval->value(), 33);
        QCOMPARE(ui->lineEdit_pin_sim1->text(), QString());
        QVERIFY(!probe(window).schedule(Schedule::SignalPoll).running);
        QCOMPARE(probe(window).commandValues().defaults().value(QStringLiteral("at$sim_rtn=")), QStringLiteral("20"));
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);

        // A deleted file is recreated from the resources before the question.
        QVERIFY(QFile::remove(path));
        ui->pushButton_enable_csq_plot->setChecked(true);
        {
            MessageRecorder recorder(probe(window).dialogWindow());
            recorder.answerYes = true;
            ui->pushButton_default_settings->click();
            QCOMPARE(recorder.messages.size(), 2);
        }
        QVERIFY(QFile::exists(path));
        QCOMPARE(ui->spinBox_main_sim_return_interval->value(), 20);
        QVERIFY(probe(window).schedule(Schedule::SignalPoll).running);
        retireMainWindow(window);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(DefaultSettingsTest)
#include "tst_defaultsettings.moc"
