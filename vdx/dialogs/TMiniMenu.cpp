/*
 * Shows a column of up to four action buttons over an "Anuluj" button, and records which was
 * pressed. The constructor makes five buttons, each storing its answer in m_answer before
 * accepting: items give their tag (1 to 4), "Anuluj" gives 0. setup fills the texts, applies the
 * scheme and then sizes the window to the longest shown item and the number of rows.
 */
#include "TMiniMenu.h"

#include "DialogSizing.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QFontMetrics>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

constexpr int designedWidth = 361;
constexpr int buttonHeight = 20;
constexpr int itemCount = 4;

} // namespace

TMiniMenu::TMiniMenu() : VdxDialog(u"TMiniMenu"_s, Frame::ToolWindow)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Tags run 1..5; the fifth is the cancel button, whose answer is 0, so a zero answer means
    // nothing was chosen.
    for (int tag = 1; tag <= itemCount + 1; ++tag) {
        const bool cancel = tag == itemCount + 1;
        auto* button =
            addButton(u"XiButton"_s + QString::number(tag), cancel ? u"Anuluj"_s : QString(), QRect());
        button->setFixedHeight(buttonHeight);
        button->setFont(tv::look::arialFont(13));
        const int answer = cancel ? 0 : tag;
        connect(button, &QAbstractButton::clicked, this, [this, answer] {
            m_answer = answer;
            accept();
        });
        column->addWidget(button);
        m_buttons.append(button);
    }
    // The stretch keeps the fixed-height buttons packed at the top.
    column->addStretch();
    m_buttons.last()->setColourSet(tv::look::ButtonColourSet::csNeoRose);
    setEnterButton(m_buttons.first());
    setEscapeButton(m_buttons.last()); // "Anuluj"
    resize(designedWidth, (itemCount + 1) * buttonHeight);
}

void TMiniMenu::setup(const QString& caption, const QStringList& items, int count, int scheme)
{
    const int longest = DialogSizing::miniMenuLongestItem(items, count);
    // The window takes the buttons' font so the measured width matches how the item text will look
    // on them.
    setFont(m_buttons.first()->font());
    // items.value gives an empty string for an index past the list's end, so a short list measures
    // as zero instead of failing.
    const int textWidth = QFontMetrics(font()).horizontalAdvance(items.value(longest));
    centreOnPlacement(); // with the designed size, as always
    const int width = DialogSizing::miniMenuWidth(textWidth);
    setWindowTitle(caption);
    for (int i = 0; i < itemCount; ++i)
        m_buttons[i]->setText(items.value(i));
    applyScheme(scheme);
    // Applying the scheme recolours every button, so "Anuluj" is set back to rose afterwards.
    m_buttons.last()->setColourSet(tv::look::ButtonColourSet::csNeoRose);
    // Counts other than 2..4 are not defined; they show every item.
    const int shown = (count == 2 || count == 3) ? count : itemCount;
    // For example count = 3: buttons 0..2 show, button 3 hides, and the height is (3 + 1) * 20 =
    // 80.
    for (int i = 0; i < itemCount; ++i)
        m_buttons[i]->setVisible(i < shown);
    setFixedSize(width, (shown + 1) * buttonHeight);
}

} // namespace tv::vdx
