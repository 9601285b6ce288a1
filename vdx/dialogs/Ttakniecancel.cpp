/*
 * Three-answer question window on QuestionDialog, with a caption and close box: "Tak" answers 1,
 * "Nie" 0 and "Cofnij" -1. setup sizes it with DialogSizing::takNieCancelWidth and sets no pointer
 * warp.
 */
#include "Ttakniecancel.h"

#include "DialogSizing.h"

using namespace Qt::StringLiterals;

namespace tv::vdx {

Ttakniecancel::Ttakniecancel() : QuestionDialog(u"Ttakniecancel"_s, Frame::ToolWindow)
{
    addAnswer(u"XiButton1"_s, u"Tak"_s, 64, 1);
    addAnswer(u"XiButton2"_s, u"Nie"_s, 160, 0);
    addAnswer(u"XiButton3"_s, u"Cofnij"_s, 256, -1);
}

void Ttakniecancel::setup(const QString& question, int scheme)
{
    setupQuestion(question, scheme, &DialogSizing::takNieCancelWidth);
}

} // namespace tv::vdx
