/*
 * Opens a text file either as an editable memo (setupEdit) or as a list of its lines to pick from
 * (setupPick); the mode is the one widget not hidden. A strip at the top holds "zamknij" and, in
 * pick mode only, "posortuj". In edit mode done writes the memo back to the file in the
 * line-ending style it was read with, and stays open if the write fails. In pick mode a click
 * stores the item's text in m_result and a double click accepts.
 */
#include "Tdlista.h"

#include "FailureGuard.h"
#include "logic/TextFileIo.h"
#include "look/Fonts.h"
#include "look/GradientBackdrop.h"
#include "look/XiButton.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tdlista::Tdlista() : VdxDialog(u"Tdlista"_s, Frame::ToolWindow)
{
    resize(395, 373);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_strip = new QWidget(this);
    m_strip->setObjectName(u"Panel1"_s);
    m_strip->setFixedHeight(33);
    layout->addWidget(m_strip);
    auto* backdrop = new tv::look::GradientBackdrop(m_strip);
    backdrop->setObjectName(u"AbGradient1"_s);
    // The backdrop is far wider than any window so the strip stays covered however wide the window
    // gets.
    backdrop->setGeometry(0, 0, 4000, 33);
    auto* close = new tv::look::XiButton(u"zamknij"_s, m_strip);
    close->setObjectName(u"XiButton1"_s);
    close->setGeometry(8, 8, 57, 17);
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    auto* sort = new tv::look::XiButton(u"posortuj"_s, m_strip);
    sort->setObjectName(u"XiButton2"_s);
    sort->setGeometry(64, 8, 57, 17);
    // Hidden until setupPick shows it; sorting only makes sense for the list.
    sort->hide();

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"Memo1"_s);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setFont(tv::look::courierFont(13));
    layout->addWidget(m_memo, 1);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"ListBox1"_s);
    layout->addWidget(m_list, 1);

    connect(sort, &QAbstractButton::clicked, this, [this] { m_list->sortItems(); });
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_result = item->text(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void Tdlista::setupCommon(const QString& caption, int width, int height)
{
    resize(width, height);
    centreOnPlacement();
    setWindowTitle(caption);
}

void Tdlista::setupEdit(const QString& path, const QString& caption, int width, int height, int scheme)
{
    setupCommon(caption, width, height);
    m_list->hide();
    // In edit mode only the close button and the strip take the scheme, not the whole window.
    findChild<tv::look::XiButton*>(u"XiButton1"_s)->applyScheme(scheme);
    findChild<tv::look::GradientBackdrop*>(u"AbGradient1"_s)->applyScheme(scheme);
    m_path = path;
    // A file that fails to load leaves the memo empty and m_crlf at its previous value.
    if (const auto loaded = TextFileIo::load(path)) {
        m_memo->setPlainText(loaded->text);
        m_crlf = loaded->crlf;
    }
}

void Tdlista::setupPick(const QString& path, const QString& caption, int width, int height, int scheme)
{
    setupCommon(caption, width, height);
    m_memo->hide();
    findChild<tv::look::XiButton*>(u"XiButton2"_s)->show();
    applyScheme(scheme);
    findChild<tv::look::GradientBackdrop*>(u"AbGradient1"_s)->applyScheme(scheme);
    // Cleared so that closing without a pick gives an empty result.
    m_result.clear();
    if (const auto loaded = TextFileIo::load(path)) {
        // For example "a\nb\n" splits into "a", "b" and "" and becomes two items once the trailing
        // empty entry is dropped.
        QStringList lines = loaded->text.split(u'\n');
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast(); // the end of the last line, not a line of its own
        m_list->addItems(lines);
    }
}

void Tdlista::done(int result)
{
    // The edited text goes back to its file however the window closes; a file
    // that cannot be written keeps the window open with the reason shown.
    if (m_memo->isVisibleTo(this) && !m_path.isEmpty()) {
        bool saved = false;
        guardedHandler(this, [&] {
            // Every line ends with a line break, the last one too.
            QString text = m_memo->toPlainText();
            // For example "x" is saved as "x\n", while an empty memo stays empty.
            if (!text.isEmpty() && !text.endsWith(u'\n'))
                text += u'\n';
            TextFileIo::save(m_path, text, m_crlf);
            saved = true;
        });
        // Returning before the base done keeps the window open.
        if (!saved)
            return;
    }
    VdxDialog::done(result);
}

} // namespace tv::vdx
