#pragma once

#include <QString>
#include <QVector>

// Process-wide texts and buffers shared by several parts of the main window.
extern QString enableConnectionText;
extern QString disableConnectionText;

extern const QString htmlHead;
extern const QString htmlBreak;
extern const QString htmlNbsp;
extern const QString htmlBold;
extern const QString htmlBoldEnd;
extern const QString htmlItalic;
extern const QString htmlItalicEnd;
extern const QString htmlTail;
extern const QString htmlBullet;

extern QString downloadFileName;   // the file being downloaded

constexpr int csqPointCount = 15;
extern QVector<double> csqKeys;    // x values of the signal-strength graph
extern QVector<double> csqValues;  // y values of the signal-strength graph
