#pragma once

#include "VdxDialog.h"

class QLabel;

namespace tv::vdx {

// Common layout of Ttaknie1 and Ttakniecancel: the question picture at the
// left, the question at (64, 6), a row of 89 x 30 answer buttons at top 28
// (lower by the extra lines of a question of several lines). Each button
// stores its answer and closes the window; Enter gives the first answer (or
// the focused one), Esc the last.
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
    QList<QAbstractButton*> m_answers;
    int m_answer = 0;
};

} // namespace tv::vdx
