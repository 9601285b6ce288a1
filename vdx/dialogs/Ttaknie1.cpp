/*
 * Two-answer question window built on QuestionDialog: "Tak" answers 1 and "Nie" answers 0. setup
 * sizes it with DialogSizing::taknieWidth and warps the pointer 130,30 from the window's corner.
 */
#include "Ttaknie1.h"

#include "DialogSizing.h"

using namespace Qt::StringLiterals;

namespace tv::vdx {

Ttaknie1::Ttaknie1() : QuestionDialog(u"Ttaknie1"_s, Frame::NoBorderIcons)
{
    addAnswer(u"XiButton1"_s, u"Tak"_s, 64, 1);
    addAnswer(u"XiButton2"_s, u"Nie"_s, 160, 0);
}

void Ttaknie1::setup(const QString& question, int scheme)
{
    setupQuestion(question, scheme, &DialogSizing::taknieWidth);
    setPointerWarp(QPoint(130, 30));
}

} // namespace tv::vdx
