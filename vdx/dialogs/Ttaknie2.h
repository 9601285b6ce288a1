#pragma once

#include "VdxDialog.h"

class QLabel;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

// Yes/no question with big buttons (Dtaknie2); with keys on, Enter answers
// "TAK" and Esc "NIE".
class Ttaknie2 final : public VdxDialog
{
    Q_OBJECT

public:
    Ttaknie2();

    void setup(const QString& question, int scheme, bool keys);
    bool answer() const { return m_answer; }

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    void answerWith(tv::look::XiButton* button, bool answer);

    QLabel* m_panel = nullptr;
    tv::look::XiButton* m_no = nullptr;
    tv::look::XiButton* m_yes = nullptr;
    bool m_answer = false;
};

} // namespace tv::vdx
