#pragma once

#include <QByteArray>
#include <QtGlobal>

// The event log a modem keeps in its flash memory, as "at$flash_read" sends it
// after its echo: one record a line, "YYMMDDhhmmss/IIIIIIII/hh hh hh hh hh hh
// hh hh" (time, event ID, eight argument bytes least significant first), and a
// "Block: N" line between blocks of 128 records. The same seed gives the same
// log; the IDs cycle through every kind of argument and one ID that the
// program's table does not describe.
QByteArray seededFlashLog(int records, quint32 seed = 1);
