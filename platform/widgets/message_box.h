#pragma once

#include "platform/widgets/test_seam.h"

#include <QList>
#include <QString>

// The program's message boxes. Every box goes through show(), so a test installs a
// MessageBox::Recorder and answers boxes without any window appearing.
class MessageBox
{
public:
    enum class Icon { None, Information, Warning, Question };
    enum class Buttons { Ok, YesNo, SaveDiscardCancel };
    enum class Answer { Ok, Yes, No, Save, Discard, Cancel };

    struct Request
    {
        QString title;
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    static Answer show(const Request &request);

    // An information box with the caption "Information" and a single OK button.
    static void information(const QString &text);

    // While one exists, boxes are recorded and answered from `answers` (front first); when it
    // runs dry, OK and Yes boxes get their first button and a Save box gets Discard, so a
    // window a test leaves with changes closes. Recorders nest: the innermost one
    // records, and the one before it takes over again when it goes.
    class Recorder : public SeamStandIn<Recorder>
    {
    public:

        QList<Request> requests;
        QList<Answer> answers;
    };
};
