#pragma once

#include "platform/widgets/test_seam.h"

#include <QList>

#include <functional>

class QPrinter;
class QWidget;

// The printer setup dialog: the user picks the printer, its paper and page layout for
// CurrentPrinter(), the printer the program prints on. Cancel changes nothing. A test installs a
// PrinterSetup::Recorder, which answers in place of the user, so no window appears.
class PrinterSetup
{
public:
    // What the user chose in the dialog, applied to the printer.
    using Choice = std::function<void(QPrinter &printer)>;

    // True when the user confirmed a choice.
    static bool execute(QWidget *parent);

    // Recorders nest: the innermost one answers. An empty choice, or none left, is a Cancel.
    class Recorder : public SeamStandIn<Recorder>
    {
    public:
        int shown = 0;
        QList<Choice> answers;
    };
};
