#pragma once

#include <QColor>
#include <QFlags>
#include <QLabel>
#include <QString>

// The styles a label's font can carry.
enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// A label that acts as a hyperlink: under the mouse it takes MouseOverColor and MouseOverFont,
// and a press of any mouse button opens URL. It shows the pointing hand, and from the keyboard
// Tab reaches it and Enter or Space opens it.
class TURLLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TURLLabel(QWidget *parent = nullptr);

    // The complete address, scheme included, handed on unchanged.
    const QString &URL() const { return m_url; }
    void setURL(const QString &url);
    const QColor &MouseOverColor() const { return m_mouseOverColor; }
    void setMouseOverColor(const QColor &color);
    TFontStyles MouseOverFont() const { return m_mouseOverFont; }
    void setMouseOverFont(TFontStyles styles);

    // The colour and style of the label's own font.
    QColor FontColor() const;
    void setFontColor(const QColor &color);
    TFontStyles FontStyle() const;
    void setFontStyle(TFontStyles styles);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void open() const;

    QString m_url;
    QColor m_mouseOverColor;
    TFontStyles m_mouseOverFont;
    // What the font was when the mouse last came in.
    QColor m_savedColor;
    TFontStyles m_savedStyle;
};
