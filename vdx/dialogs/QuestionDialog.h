#pragma once

#include "VdxDialog.h"

class QLabel;

namespace tv::vdx {

// Common layout of Ttaknie1 and Ttakniecancel: the question picture at the
// left, the question at (64, 6), a row of 89 x 30 answer buttons at top 28.
// Each button stores its answer and closes the window.
class QuestionDialog : public VdxDialog
{
    Q_OBJECT

public:
    int answer() const { return m_answer; }

protected:
    explicit QuestionDialog(const QString& windowClass, Frame frame);

    void addAnswer(const QString& name, const QString& text, int left, int answer);
    // Sizes the window from the question's width, centres it, applies the scheme.
    void setupQuestion(const QString& question, int scheme, int (*widthFor)(int));

private:
    QLabel* m_label = nullptr;
    int m_answer = 0;
};

} // namespace tv::vdx
