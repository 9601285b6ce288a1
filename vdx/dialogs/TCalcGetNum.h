#pragma once

#include "VdxDialog.h"
#include "logic/KeypadEngine.h"

class QLabel;

namespace tv::vdx {

// The large number keypad of Dcalcgetnum and Dcalcgetint, for screens without
// a keyboard. The entry text lives in KeypadEngine.
class TCalcGetNum final : public VdxDialog
{
    Q_OBJECT

public:
    TCalcGetNum();

    void setupFloat(const QString& caption, float value, int scheme);
    void setupInt(const QString& caption, std::int32_t value, int scheme);
    const KeypadEngine& engine() const { return m_engine; }

private:
    void setupCommon(const QString& caption, int scheme);
    tv::look::XiButton* addKey(const QString& name, const QString& caption, const QRect& at,
                               void (KeypadEngine::*action)());
    void refresh();

    KeypadEngine m_engine;
    QLabel* m_panel = nullptr;
};

} // namespace tv::vdx
