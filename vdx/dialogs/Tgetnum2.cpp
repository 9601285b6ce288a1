/*
 * Asks for a whole number in a spin box. The constructor builds the box, the prompt and the Ok
 * button, and keeps m_result following the box text. setup must run before the dialog is shown: it
 * stores the start value both as the answer and as the value Esc restores, then sets the range and
 * puts the start value in the box. previewKey turns Enter into accept, and turns Esc into reject
 * after the start value is put back.
 */
#include "Tgetnum2.h"

#include "DialogKeys.h"
#include "FlatSpinBox.h"
#include "logic/EntryRules.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tgetnum2::Tgetnum2() : VdxDialog(u"Tgetnum2"_s, Frame::ToolWindow)
{
    resize(183, 95);
    setWindowColour(Qt::black);
    addBackdrop();
    m_spin = flatSpinBox(this, u"SpinEdit1"_s, QRect(8, 4, 121, 32), 19);
    m_spin->setFont(tv::look::arialFont(19, true));
    m_prompt = addLabel(u"Label1"_s, QPoint(8, 40), tv::look::arialFont(11));
    auto* ok = addButton(u"XiButton1"_s, u"Ok"_s, QRect(8, 60, 89, 30));
    ok->setFont(tv::look::arialFont(13, true));

    // An empty box text leaves the last answer in place instead of converting nothing.
    connect(m_spin, &QSpinBox::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            m_result = EntryRules::wholeNumberOf(text);
    });
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    setKeyPreview(true);
}

void Tgetnum2::setup(const QString& prompt, std::int32_t maximum, std::int32_t initial, int scheme)
{
    // The answer is set directly because setValue below emits no textChanged when the box already
    // holds that value. With a negative maximum the range runs from the maximum up to 0, so -5
    // allows -5 to 0.
    m_result = initial;
    m_initial = initial;
    centreOnPlacement();
    m_prompt->setText(prompt);
    m_prompt->adjustSize();
    applyScheme(scheme);
    // With both limits 0 any number goes.
    if (maximum == 0)
        m_spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        m_spin->setRange(std::min(0, maximum), std::max(0, maximum));
    // A start outside the limits is pulled in, and the answer follows the box.
    m_spin->setValue(initial);
}

bool Tgetnum2::previewKey(QKeyEvent* event)
{
    switch (dialogKey(event)) {
    case DialogKey::Enter:
        accept();
        return true;
    case DialogKey::Escape:
        // Esc undoes any answer the box text has already changed, so result() gives the start
        // value back.
        m_result = m_initial;
        reject();
        return true;
    case DialogKey::Other:
        break;
    }
    return false;
}

} // namespace tv::vdx
