#pragma once

#include <QMainWindow>

// The program's one main window. For now it only frames the program; the modem
// link, the pages and their behaviour are added concern by concern.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
};
