#pragma once

#include <QByteArray>

// Program preferences kept in config/prog.ini. Each reader opens the file afresh,
// so a change written by one window is seen by the next window that asks; a
// missing file or key reads as the default.

// "reduce_win_size": the reduced (1021 x 600) window layout; false by default.
bool reducedWindowSize();
void setReducedWindowSize(bool reduced);

// "factory_service_password": the service-mode password the modems are
// delivered with; "1738" by default.
QByteArray factoryServicePassword();

// "fallback_service_password": the password tried when the user closes the
// service-mode password dialog without typing one; "7142" by default.
QByteArray fallbackServicePassword();

// Both passwords end up inside an AT command, so a stored value that is empty
// or holds a control character (a CR would end the command early) is ignored
// in favour of the default.
