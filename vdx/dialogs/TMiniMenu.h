#pragma once

#include "VdxDialog.h"

#include <QList>
#include <QStringList>

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

// Choice among two to four named actions (Dminimenu1): buttons stacked from the
// top, "Anuluj" last; the answer is the pressed button's tag. Enter presses
// the focused item, Esc "Anuluj".
class TMiniMenu final : public VdxDialog
{
    Q_OBJECT

public:
    TMiniMenu();

    // items: the four item texts; count: how many are shown (2..4).
    void setup(const QString& caption, const QStringList& items, int count, int scheme);
    int answer() const { return m_answer; }

private:
    QList<tv::look::XiButton*> m_buttons; // XiButton1..XiButton5
    int m_answer = 0;
};

} // namespace tv::vdx
