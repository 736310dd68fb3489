#pragma once

#include <QRect>

#include <optional>

class QWidget;

// The screen a window is placed on and the desktop panel (task bar) on it. The desktop tells
// only its work area, so the panel is the strip of the screen outside the work area.
class ScreenProvider
{
public:
    virtual ~ScreenProvider() = default;
    virtual QRect screenGeometry() const = 0;
    virtual QRect availableGeometry() const = 0;

    // The panel's rectangle in screen coordinates, none when the work area is the whole screen.
    // Of several panels the one along the top, then left, bottom and right is taken.
    std::optional<QRect> taskBar() const;
};

// The screen of a widget (the primary screen until the widget has one), as Qt reports it.
class QtScreenProvider : public ScreenProvider
{
public:
    explicit QtScreenProvider(const QWidget *widget);
    QRect screenGeometry() const override;
    QRect availableGeometry() const override;

private:
    const QWidget *m_widget;
};
