#pragma once

#include "DialogSizing.h"
#include "look/ColourScheme.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <optional>

namespace tv::look {
class GradientBackdrop;
class XiButton;
} // namespace tv::look

namespace tv::vdx {

// Base of every dialog window of the library. It gives the common frame:
//  - owned by the host window handed over with syncappvxdll, objectName = the
//    window's designed class name (Tok1, Ttaknie1, ...);
//  - the test failure checkpoint while the window is built;
//  - an optional gradient backdrop kept at its margins from the client edges;
//  - applyScheme(): backdrop colours, the colour set of every XiButton, the text
//    colour of the labels registered with addSchemeLabel();
//  - placement on the library's rectangle or the screen, and the pointer warp
//    on activation (through tv::look::PointerService);
//  - key preview: previewKey() sees every key before the focused control;
//  - Enter and Esc: a window that names its Enter and Esc buttons answers them
//    like a click (Enter on the focused button, if one has the focus); Esc
//    and Enter do nothing else unless previewKey() says so;
//  - message texts of several lines laid out in their label (layOutText).
class VdxDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Frame
    {
        ToolWindow,    // caption and close box
        NoBorderIcons, // caption only
    };

    VdxDialog(const QString& windowClass, Frame frame);
    ~VdxDialog() override;

    tv::look::GradientBackdrop* backdrop() const { return m_backdrop; }
    // Creates the backdrop (once) at the given distances from the client edges.
    tv::look::GradientBackdrop* addBackdrop(const QMargins& margins = QMargins(2, 2, 2, 2));
    void setBackdropMargins(const QMargins& margins);

    tv::look::XiButton* addButton(const QString& name, const QString& text, const QRect& geometry);
    QLabel* addLabel(const QString& name, const QPoint& at, const QFont& font);
    void addSchemeLabel(QLabel* label) { m_schemeLabels.append(label); }

    // Scheme colours on backdrop, buttons and scheme labels; above 7 leaves them.
    void applyScheme(int scheme);
    // Fills the window (client area) with a colour.
    void setWindowColour(const QColor& colour);
    // Text colour of one label.
    static void setLabelColour(QLabel* label, const QColor& colour);

    void centreOnPlacement();
    void centreOnScreen();
    // Pointer goes to the window's top-left corner + offset when it becomes active.
    void setPointerWarp(const QPoint& offset) { m_warp = offset; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }

    // Enter clicks the button that has the focus, or this one (the default
    // answer); without one Enter does nothing.
    void setEnterButton(QAbstractButton* button) { m_enter = button; }
    // Esc clicks this button (the cancelling answer); without one Esc does nothing.
    void setEscapeButton(QAbstractButton* button) { m_escape = button; }

    // Puts the text into the label. One line: sized to its text, as designed.
    // Several lines: the measured block, word-wrapped at maxWidth.
    static DialogSizing::TextBlock layOutText(QLabel* label, const QString& text, int maxWidth);
    // The widest a window may grow for its text: the screen's width.
    static int widestWindow();

    // Shows the window modally; returns the dialog result.
    int runModal();

protected:
    // Called once for every key press while key preview is on, before the
    // control that has the focus; true consumes the key.
    virtual bool previewKey(QKeyEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeBackdrop();
    QAbstractButton* enterTarget() const;
    static void press(QAbstractButton* button);

    tv::look::GradientBackdrop* m_backdrop = nullptr;
    QMargins m_backdropMargins{2, 2, 2, 2};
    QList<QPointer<QLabel>> m_schemeLabels;
    std::optional<QPoint> m_warp;
    bool m_warped = false;
    bool m_keyPreview = false;
    QPointer<QAbstractButton> m_enter;
    QPointer<QAbstractButton> m_escape;
    const QEvent* m_previewed = nullptr; // key press being delivered, seen once
};

} // namespace tv::vdx
