#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QToolButton;
class TURLLabel;

// The about window: the product's artwork, a word about the maker and a link to its web site.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void BtnCloseClick();

private:
    QFrame *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *Comments = nullptr;
    QLabel *Label1 = nullptr;
    TURLLabel *UrlLabel1 = nullptr;
    QToolButton *btnClose = nullptr;
};
