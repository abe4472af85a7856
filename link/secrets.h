#pragma once

#include <QByteArray>
#include <QString>

// Passwords and PINs travel in AT commands and answers; they never reach the log
// file, the log views or the port-traffic recording in clear.

// True for the keys whose values are secrets: orv_pwd, orv_newpwd, sms_pwd,
// qel_pwd, sim_pin1/2, sim_pwd1/2 and srv_rcpwd1 to srv_rcpwd5.
bool isSecretKey(const QString &key);

// Replaces the value of every "at$<secret key>=value" and "^<SECRET KEY>:value"
// in the text with asterisks, up to the line end.
QString maskSecrets(const QString &text);
QByteArray maskSecrets(const QByteArray &text);

// The text holds the key of a secret ("at$<secret key>=" or "^<SECRET KEY>:"),
// so maskSecrets hides everything after it up to the line end.
bool holdsSecretKey(const QString &text);

// How many characters at the end of the text could begin the key of a secret
// ("...at$sim_p"); 0 when none. Text cut there would split the key in two.
int unfinishedSecretKeyLength(const QString &text);

extern const QString maskedValue;
