#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// set_file.ini in config/: the snapshot of the pages that the change check
// compares with and the writer sends from. It holds passwords, so it is opened
// only through this function, which makes it readable by its owner alone before
// QSettings writes it (a rewrite keeps an existing file's mode; a file QSettings
// created itself would be readable by everyone).
QString setFilePath();
std::unique_ptr<QSettings> openSetFile();

// Writes what is pending and tells whether the file took it; on failure a
// Warning names the file.
bool syncSettingsFile(QSettings &settings);
