#include "formfonts.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QString>

void prepareFormFonts()
{
    // Qt's own variable is honoured by every platform plugin, offscreen
    // included, and reaches the programs this one starts; a value the user has
    // set wins.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", QByteArray::number(formFontDpi));

    // A substitute is only used where the named family is not installed.
    const QString windowsDialogFont = QStringLiteral("MS Shell Dlg 2");
    const QString metricCompatible = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(windowsDialogFont, metricCompatible);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), metricCompatible);

    // Set before the application object exists, it is kept over the platform
    // theme's choice.
    QFont defaultFont(windowsDialogFont);
    defaultFont.setPointSizeF(8.25);
    QGuiApplication::setFont(defaultFont);
}
