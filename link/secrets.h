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

extern const QString maskedValue;
