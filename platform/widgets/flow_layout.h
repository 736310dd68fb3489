#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Lays its items in a row and folds them onto further rows where the width runs out, so a row
// of buttons fits a narrow window. The last item may keep to the right edge of its row.
class TFlowLayout : public QLayout
{
public:
    explicit TFlowLayout(QWidget *parent = nullptr);
    ~TFlowLayout() override;

    void setLastAtRight(bool right);
    // A group of items that stays together on one row.
    void addLayout(QLayout *layout);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int gap(QStyle::PixelMetric metric) const;
    // The height the items take in a width; places them when asked to.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    bool m_lastAtRight = false;
};
