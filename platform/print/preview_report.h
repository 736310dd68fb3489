#pragma once

#include <QString>

class QWidget;
class TQuickRep;

// A report of a window other than the main one, generated on the current printer's paper under
// `progressCaption` and shown in a preview of its own over `parent`, whose PDF is proposed as
// `pdfName`.
void PreviewReport(TQuickRep &report, QWidget *parent, const QString &progressCaption, const QString &pdfName);
