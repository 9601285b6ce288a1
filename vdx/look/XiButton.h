#pragma once

#include "ColourScheme.h"

#include <QPushButton>

namespace tv::look {

// Push button painted as a soft gradient in one of the named colour sets.
// Enter does not press it (only a click or Space does); dialogs that want
// Enter handle it themselves.
class XiButton final : public QPushButton
{
    Q_OBJECT
    // Readable by name, so tests outside the library can check what a scheme did.
    Q_PROPERTY(QString colourSetName READ colourSetName)

public:
    explicit XiButton(const QString& text, QWidget* parent = nullptr);

    ButtonColourSet colourSet() const { return m_set; }
    void setColourSet(ButtonColourSet set);
    QString colourSetName() const;
    // The scheme's colour set; a scheme above 7 keeps the current set.
    void applyScheme(int scheme);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonColourSet m_set = ButtonColourSet::csNeoSilver;
};

} // namespace tv::look
