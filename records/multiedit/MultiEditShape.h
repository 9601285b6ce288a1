#pragma once

#include <QColor>
#include <QWidget>

namespace tv::records {

// The input's frame: a one-pixel rectangle whose colour tells required (maroon),
// out of range (red) or normal (black).
class MultiEditShape final : public QWidget
{
    Q_OBJECT

public:
    explicit MultiEditShape(QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour{Qt::black};
};

} // namespace tv::records
