#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QToolButton;

// The disclaimer: the results are given without warranty.
class TfrmDisclaim : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDisclaim(QWidget *parent = nullptr);

    void BtnCloseClick();

private:
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QToolButton *btnClose = nullptr;
};
