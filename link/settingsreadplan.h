#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The read queries of a settings read, in the order the modem is asked: sixteen
// groups, one query "at$key?\r" per setting. Which settings a modem has depends
// on its model, hardware and software build: the UPS group only where
// upsApplies, the leader-byte group only where leaderByteApplies.
struct SettingsReadGroup
{
    QString name;
    QList<QByteArray> queries;
};

QList<SettingsReadGroup> settingsReadPlan(int modelCode, float hardwareVersion, int softwareBuild);

// Every query of the plan, in order.
QList<QByteArray> settingsReadQueries(int modelCode, float hardwareVersion, int softwareBuild);

// "at$" + key + "?" + CR.
QByteArray readQuery(const QString &key);

// The live state of outputs 5 to 8, read again after a write.
QList<QByteArray> outputStateQueries();
