#pragma once

class QString;
class QWidget;

// Says at once, in a balloon at the box, why a key or a paste went nowhere: the form the box
// expects.
void ShowRefusalHint(QWidget *box, const QString &form);
