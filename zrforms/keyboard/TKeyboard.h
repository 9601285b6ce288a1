#pragma once

#include "keyboard/KeyboardLayout.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class QPushButton;

namespace tv::zrforms {

// Large on-screen keyboard for touch screens: each key sends what it types
// to the linked edit box as a typed key.
class TKeyboard final : public QFrame
{
    Q_OBJECT

public:
    explicit TKeyboard(QWidget* parent = nullptr);

    void setLinkedEdit(QWidget* edit) { m_edit = edit; }
    void setTabEnabled(bool enabled);
    const KeyboardState& state() const { return m_state; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void keyPressed(int index);
    void send(int key, const QString& text);
    void refreshCaptions();
    void placeKeys();

    KeyboardState m_state;
    QList<QPushButton*> m_buttons; // in KeyboardLayout::keys() order
    QPointer<QWidget> m_edit;
};

} // namespace tv::zrforms
