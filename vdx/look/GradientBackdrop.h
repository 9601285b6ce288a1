#pragma once

#include "ColourScheme.h"

#include <QColor>
#include <QWidget>

namespace tv::look {

// A panel painted with a two-colour gradient in one of four styles; dialogs put
// it under their controls as the backdrop.
class GradientBackdrop final : public QWidget
{
    Q_OBJECT
    // Readable by name, so tests outside the library can check what a scheme did.
    Q_PROPERTY(QColor startColour READ startColour)
    Q_PROPERTY(QColor endColour READ endColour)
    Q_PROPERTY(int gradientStyle READ gradientStyleIndex)

public:
    explicit GradientBackdrop(QWidget* parent = nullptr);

    QColor startColour() const { return m_start; }
    QColor endColour() const { return m_end; }
    GradientStyle style() const { return m_style; }
    int gradientStyleIndex() const { return int(m_style); }

    void setColours(const QColor& start, const QColor& end, GradientStyle style);
    // Scheme 0..7 colours; a scheme above 7 leaves the backdrop unchanged.
    void applyScheme(int scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_start;
    QColor m_end;
    GradientStyle m_style = GradientStyle::Vertical1;
};

} // namespace tv::look
