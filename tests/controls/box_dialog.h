#pragma once

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

// A dialog holding one number box and a default OK button, to see where Enter and Escape go.
template <typename Box>
struct BoxDialog
{
    QDialog dialog;
    Box *edit = new Box(&dialog);
    QPushButton *ok = new QPushButton(QStringLiteral("OK"), &dialog);

    BoxDialog()
    {
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(ok);
    }
};
