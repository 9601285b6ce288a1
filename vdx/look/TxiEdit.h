#pragma once

#include "ColourScheme.h"

#include <QLineEdit>

namespace tv::look {

// One-line edit box drawn flat that changes colour on focus. It keeps four
// colours (background, focused background, text, focused text); a new box
// starts in input scheme 0. Characters Windows-1250 cannot hold are refused,
// so whatever it hands back can cross a library border unchanged.
class TxiEdit final : public QLineEdit
{
    Q_OBJECT
    // Readable by name, so tests outside the library can check what a scheme did.
    Q_PROPERTY(QColor normalBackground READ normalBackground)
    Q_PROPERTY(QColor focusedBackground READ focusedBackground)

public:
    explicit TxiEdit(QWidget* parent = nullptr);

    // Stores the scheme's four colours and applies the normal pair at once;
    // a scheme above 7 leaves the box as it is.
    void applyScheme(int scheme);
    const InputColours& colours() const { return m_colours; }
    QColor normalBackground() const { return m_colours.background; }
    QColor focusedBackground() const { return m_colours.focusedBackground; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyColours(bool focused);

    InputColours m_colours;
};

} // namespace tv::look
