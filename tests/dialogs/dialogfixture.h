#pragma once

#include <QWidget>

// A dialog inside a window of the main window's size, created as the main
// window creates it (hidden), with its widgets at hand by name.
template<typename Dialog>
struct DialogFixture
{
    DialogFixture()
        : dialog(new Dialog(&window))
    {
        window.resize(1041, 793);
        dialog->hide();
        window.show();
    }

    template<typename T>
    T *get(const QString &name) const
    {
        T *found = dialog->template findChild<T *>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }

    QWidget window;
    Dialog *dialog;
};
