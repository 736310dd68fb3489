/*
 * Shows a message and returns the button chosen, or, while a recorder is current, notes the
 * request and answers without a window. Both ways give Yes or No for a question, though a
 * recorder's prepared answers are passed on unchecked.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

MessageBox::Answer MessageBox::show(const Request &request)
{
    if (Recorder *recorder = Recorder::current()) {
        recorder->requests.append(request);
        if (!recorder->answers.isEmpty())
            return recorder->answers.takeFirst();
        // With no answer prepared, a question counts as agreed to.
        return request.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    // Texts may break lines with a carriage return beside the line feed; Qt would show
    // each of the two as a break.
    QString text = request.text;
    // Both orders of the pair occur: "\r\n\r\n" first becomes "\r\n\n" and then "\n\n", still two
    // breaks.
    text.replace(QLatin1String("\n\r"), QLatin1String("\n")).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(text);
    switch (request.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (request.buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    // Any result but Yes counts as No.
    if (request.buttons == Buttons::YesNo)
        return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}

void MessageBox::information(const QString &text)
{
    show({QStringLiteral("Information"), text, Icon::Information, Buttons::Ok});
}
