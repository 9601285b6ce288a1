#pragma once

#include "VdxDialog.h"
#include "logic/TipsFile.h"
#include "logic/TipsNavigator.h"

#include <memory>

class QCheckBox;

namespace tv::vdx {

// Tip of the day (Dxtips): one tip of the tips file with its number, the
// previous and next tip, and whether tips show when the program starts.
class Tdtips final : public VdxDialog
{
    Q_OBJECT

public:
    Tdtips();

    void setup(const QString& caption, const TipsFile& tips, bool showAtStart, int scheme,
               const TipsNavigator::Random& random);
    bool showAtStart() const;
    int current() const { return m_navigator ? m_navigator->current() : 0; }

    // A light bulb, the window's picture.
    static QPixmap bulbPicture(int size);

private:
    void showTip();

    QLabel* m_caption = nullptr;
    QLabel* m_tip = nullptr;
    QLabel* m_counter = nullptr;
    QCheckBox* m_atStart = nullptr;
    TipsFile m_tips;
    std::unique_ptr<TipsNavigator> m_navigator;
};

} // namespace tv::vdx
