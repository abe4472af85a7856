#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// set_file.ini in config/: the snapshot of the pages that the change check
// compares with and the writer sends from. It holds passwords, so it is opened
// only through this function, which creates a missing file readable by its
// owner alone before QSettings writes it (a rewrite keeps an existing file's
// mode; a file QSettings created itself would be readable by everyone).
QString setFilePath();
std::unique_ptr<QSettings> openSetFile();

// Writes what is pending and tells whether the file took all of it; on failure
// the earlier file stays as it was and a Warning names the file.
bool syncSettingsFile(QSettings &settings);

// What the SIM PIN keys (sim_pin1, sim_pin2) hold outside a write: the marker
// that tells the writer to leave the PIN as it is. A PIN to be sent is put
// there only by the start of a write, and the end of every write puts the
// marker back, so no PIN stays in the file.
extern const char simPinUnchanged[];   // "do_not_change_sim_pin"
extern const char simPinReset[];       // "reset_sim_pin": the writer sends an empty PIN

// Puts the marker into both PIN keys of an open set_file.ini; the caller syncs.
void restoreSimPinMarkers(QSettings &settings);
// Opens set_file.ini, puts the marker into both PIN keys and writes the file;
// false (with a Warning) when the file did not take it.
bool restoreSimPinMarkers();
