/*
 * Builds the shared question window: a "?" picture, a question label and a row of answer buttons
 * added with addAnswer. Each button stores its answer code and accepts the dialog. setupQuestion
 * sizes the window from the question's width through a formula the caller passes in, and moves the
 * buttons down by whatever height wrapped text adds.
 */
#include "QuestionDialog.h"

#include "Artwork.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

constexpr int designedHeight = 66;
constexpr int answerTop = 28;
constexpr int chrome = 30 + 65; // window width beyond the question

} // namespace

QuestionDialog::QuestionDialog(const QString& windowClass, Frame frame) : VdxDialog(windowClass, frame)
{
    setWindowTitle(u"?"_s);
    resize(265, designedHeight);
    addBackdrop();
    m_label = addLabel(u"Label1"_s, QPoint(64, 6), tv::look::arialFont(15));
    addSchemeLabel(m_label);
    auto* picture = new QLabel(this);
    picture->setObjectName(u"Image3"_s);
    picture->setGeometry(8, 8, 48, 48);
    picture->setPixmap(Artwork::question(48));
}

void QuestionDialog::addAnswer(const QString& name, const QString& text, int left, int answer)
{
    auto* button = addButton(name, text, QRect(left, answerTop, 89, 30));
    connect(button, &QAbstractButton::clicked, this, [this, answer] {
        m_answer = answer;
        accept();
    });
    m_answers.append(button);
    // The first answer stays the Enter button, while each new answer becomes the Escape button, so
    // the last one added answers Escape.
    setEnterButton(m_answers.first());
    setEscapeButton(button);
}

void QuestionDialog::setupQuestion(const QString& question, int scheme, int (*widthFor)(int))
{
    const int lineWidth = QFontMetrics(m_label->font()).horizontalAdvance(question);
    // Wrapping starts where the window plus its margins would exceed widestWindow().
    const DialogSizing::TextBlock block = layOutText(m_label, question, widestWindow() - chrome);
    // A single line uses its advance, and wrapped text uses the block's width; an extraHeight of
    // 18 gives a height of 84 and buttons at y 46.
    resize(widthFor(block.multiLine ? block.width : lineWidth), designedHeight + block.extraHeight);
    for (QAbstractButton* button : std::as_const(m_answers))
        button->move(button->x(), answerTop + block.extraHeight);
    centreOnPlacement();
    applyScheme(scheme);
}

} // namespace tv::vdx
