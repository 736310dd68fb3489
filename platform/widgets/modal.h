#pragma once

#include "platform/widgets/test_seam.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QDialog;

// Modal showing of the program's windows. Every modal window goes through ShowModal, so a test
// installs a ModalDriver and works the window in place of a user, without a blocking loop.
//
// Returns the dialog's result (QDialog::Accepted, Rejected or what done() was given).
int ShowModal(QDialog &dialog);

// A fresh dialog for one showing, destroyed when it closes, also when building or showing it
// fails.
template <typename Dialog, typename... Args>
int ShowModalNew(Args &&...args)
{
    const auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    return ShowModal(*dialog);
}

// While one exists, a shown dialog is made visible, handed to the front step (which clicks
// what a user would click) and, when the step leaves it open, closed as by Escape. With no step
// left, the dialog is closed at once. Drivers nest: the innermost one drives.
class ModalDriver : public SeamStandIn<ModalDriver>
{
public:
    using Step = std::function<void(QDialog &dialog)>;

    QList<Step> steps;
    // The object names of the dialogs shown, in order.
    QStringList shown;
};
