#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

// The start-up window: the product's artwork in a frameless white window on top of the others,
// centred on the screen. Its caller starts Timer1 when it shows it; the window closes itself
// when the timer fires, once.
class TSplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit TSplashScreen(QWidget *parent = nullptr);

    void Timer1Timer();

    QTimer *Timer1 = nullptr;

private:
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Image1 = nullptr;
};
