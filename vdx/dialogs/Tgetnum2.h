#pragma once

#include "VdxDialog.h"

#include <cstdint>

class QLabel;
class QSpinBox;

namespace tv::vdx {

// Whole number in a spin box (Dgetnum2): 0 up to a maximum, Esc gives the
// initial value back.
class Tgetnum2 final : public VdxDialog
{
    Q_OBJECT

public:
    Tgetnum2();

    void setup(const QString& prompt, std::int32_t maximum, std::int32_t initial, int scheme);
    std::int32_t result() const { return m_result; }

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    QLabel* m_prompt = nullptr;
    QSpinBox* m_spin = nullptr;
    std::int32_t m_initial = 0;
    std::int32_t m_result = 0;
};

} // namespace tv::vdx
