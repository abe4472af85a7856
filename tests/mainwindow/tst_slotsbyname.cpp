#include "mainwindowharness.h"
#include "mainwindow/slotsbyname.h"
#include "signalreceivers.h"

#include <QHash>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

int receiverCount(const QObject *object, const QMetaMethod &signal)
{
    return signalReceivers(object, QByteArray("2" + signal.methodSignature()).constData());
}

using Counts = QHash<QPair<const QObject *, int>, int>;

// A signal with a default argument has an overload per shorter list, which
// shares the original's connections: each counts under the original.
int originalSignal(const QObject *object, int index)
{
    while (object->metaObject()->method(index).attributes() & QMetaMethod::Cloned)
        --index;
    return index;
}

// The receivers of every signal of the receiver, its children and itself.
Counts receiverCounts(QObject *receiver)
{
    Counts counts;
    const QObjectList objects = receiver->findChildren<QObject *>(QString()) << receiver;
    for (const QObject *object : objects) {
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal && originalSignal(object, i) == i)
                counts.insert({object, i}, receiverCount(object, meta->method(i)));
        }
    }
    return counts;
}

QStringList *caughtWarnings = nullptr;

void catchWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && caughtWarnings)
        caughtWarnings->append(message);
}

QStringList warningsOf(const std::function<void()> &call)
{
    QStringList warnings;
    caughtWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(catchWarning);
    call();
    qInstallMessageHandler(previous);
    caughtWarnings = nullptr;
    return warnings;
}

} // namespace

// A receiver whose slots take every road of Qt's matching: names that start
// other names, two objects of one name, the receiver itself, a signal found
// by its start, an overload from a default argument, a slot with no match.
class Panel : public QWidget
{
    Q_OBJECT
public:
    Panel()
    {
        setObjectName(QStringLiteral("panel"));
        named<QPushButton>(this, "button");
        named<QPushButton>(this, "button_ok");
        // findChildren lists a child's children before the child's next sibling.
        auto *box = named<QWidget>(this, "box");
        nestedTwin = named<QPushButton>(box, "twin");
        named<QPushButton>(this, "twin");
        named<QSpinBox>(this, "spin");
    }
    QPushButton *nestedTwin = nullptr;

public slots:
    void on_button_clicked() {}
    void on_button_ok_clicked() {}
    void on_twin_pressed() {}
    void on_spin_valueChanged(int) {}
    void on_spin_valueChanged() {}
    void on_button_toggled(bool = false) {}
    void on_panel_destroyed() {}
    void on_missing_clicked() {}
    void on_button_nosuchsignal() {}
    void on_nothing() {}

private:
    template<typename Widget>
    static Widget *named(QWidget *parent, const char *name)
    {
        auto *widget = new Widget(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
};

class SlotsByNameTest : public QObject
{
    Q_OBJECT

private:
    // The receiver already has this class's connections: taken away, Qt's
    // connectSlotsByName must put back exactly them, with the same warnings.
    void compareWithQt(QObject *receiver)
    {
        QVector<SlotsByName::Connection> ours;
        const QStringList ourWarnings = warningsOf([&] { ours = SlotsByName::connections(receiver); });
        QVERIFY(!ours.isEmpty());
        QHash<QPair<const QObject *, int>, int> ourCounts;
        for (const SlotsByName::Connection &connection : ours) {
            QVERIFY2(QObject::disconnect(connection.sender, connection.signal, receiver, connection.slot),
                     connection.slot.methodSignature().constData());
            ++ourCounts[{connection.sender, originalSignal(connection.sender, connection.signal.methodIndex())}];
        }

        const Counts before = receiverCounts(receiver);
        const QStringList qtWarnings = warningsOf([&] { QMetaObject::connectSlotsByName(receiver); });
        const Counts after = receiverCounts(receiver);
        QCOMPARE(ourWarnings, qtWarnings);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const int added = it.value() - before.value(it.key());
            QVERIFY2(added == ourCounts.value(it.key()),
                     qPrintable(it.key().first->objectName() + QLatin1Char(' ')
                                + it.key().first->metaObject()->method(it.key().second).methodSignature()));
        }
        // Each of ours is one of Qt's: taking ours away leaves none of Qt's.
        for (const SlotsByName::Connection &connection : ours)
            QVERIFY(QObject::disconnect(connection.sender, connection.signal, receiver, connection.slot));
        QCOMPARE(receiverCounts(receiver), before);
    }

private slots:
    void matchesQtOnEveryRoad()
    {
        Panel panel;
        warningsOf([&] { SlotsByName::connect(&panel); });
        compareWithQt(&panel);
        if (QTest::currentTestFailed())
            return;
        // The choices themselves, beyond agreeing with Qt.
        const QVector<SlotsByName::Connection> ours = SlotsByName::connections(&panel);
        auto sender = [&](const char *slot) -> QObject * {
            for (const SlotsByName::Connection &connection : ours) {
                if (connection.slot.methodSignature() == slot)
                    return connection.sender;
            }
            return nullptr;
        };
        QCOMPARE(sender("on_button_ok_clicked()"), panel.findChild<QObject *>(QStringLiteral("button_ok")));
        QCOMPARE(sender("on_twin_pressed()"), static_cast<QObject *>(panel.nestedTwin));
        QCOMPARE(sender("on_panel_destroyed()"), static_cast<QObject *>(&panel));
        QVERIFY(!sender("on_button_toggled()"));
        QVERIFY(!sender("on_missing_clicked()"));
        QCOMPARE(warningsOf([&] { SlotsByName::connections(&panel); }).size(), 3);
    }

    void theWindowHasQtsConnections()
    {
        TestEnvironment environment;
        MainWindow *window = startMainWindow(environment, withoutModemSearch());
        compareWithQt(window);
        retireMainWindow(window);
    }
};

QTEST_MAIN(SlotsByNameTest)
#include "tst_slotsbyname.moc"
