#pragma once

#include <QString>

// Where a file the user saves should not go. On Linux the system folders are
// the folders under / that belong to the system rather than to a user: the
// root folder itself and /bin, /boot, /dev, /etc, /lib (and its 32/64-bit
// variants), /opt, /proc, /root, /sbin, /srv, /sys, /usr and /var, with
// everything beneath them. Home folders, /tmp, /media and /mnt are not system
// folders. The comparison is case-sensitive, as the file system is.
bool isSystemFolder(const QString &folder);

// The folder part of a chosen file path: everything before its last "/"
// ("/" for a file directly in the root folder, empty when there is no "/").
QString folderOfPath(const QString &path);

// The folder a file dialog starts in when no earlier file gives one: the
// user's documents folder when there is one, else the home folder (never the
// current folder, which for a program started from a terminal is anything).
QString firstFileFolder();
