/*
 * Builds a maximised read-only viewer for description text. A slider changes the memo font size,
 * and a close button accepts the dialog.
 */
#include "TMemoView.h"

#include "look/XiButton.h"
#include "objects/DescriptionHighlighter.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

TMemoView::TMemoView(QWidget* parent)
    : QDialog(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_memo(new QPlainTextEdit(this))
{
    setObjectName(u"TMemoView"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_slider->setObjectName(u"TrackBar1"_s);
    m_slider->setRange(8, 14);
    m_slider->setValue(10);
    m_slider->setFixedWidth(200);
    bar->addWidget(m_slider);
    bar->addStretch(1);
    auto* close = new look::XiButton(u"Zamknij"_s, this);
    close->setObjectName(u"XiButton1"_s);
    bar->addWidget(close);
    layout->addLayout(bar);
    m_memo->setObjectName(u"AdvMemo1"_s);
    m_memo->setReadOnly(true);
    DescriptionHighlighter::attach(m_memo);
    layout->addWidget(m_memo, 1);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The connection is made after setValue(10), so no change fires during construction. The memo
    // font follows DescriptionHighlighter::memoFont only once the slider moves.
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int points) { m_memo->setFont(DescriptionHighlighter::memoFont(points)); });
}

void TMemoView::setText(const QString& text)
{
    // Replaces the whole text; the reader cannot edit it.
    m_memo->setPlainText(text);
}

} // namespace tv::app
