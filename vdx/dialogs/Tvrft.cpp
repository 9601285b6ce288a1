/*
 * Read-only text viewer. The constructor stacks a non-wrapping text editor over a 29-pixel strip
 * holding a "zamknij" button that accepts the dialog. setup resizes and titles the window, loads
 * the file into the editor's document through RtfReader, then applies scheme colours and centres
 * it on the screen.
 */
#include "Tvrft.h"

#include "logic/RtfReader.h"
#include "look/ColourScheme.h"
#include "look/XiButton.h"

#include <QFileInfo>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tvrft::Tvrft() : VdxDialog(u"Tvrft"_s, Frame::ToolWindow)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_text = new QTextEdit(this);
    m_text->setObjectName(u"RichEdit1"_s);
    m_text->setReadOnly(true);
    // Nothing to undo in a viewer: no undo record of every run of text read.
    m_text->setUndoRedoEnabled(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The white strip on the text's left.
    m_text->document()->setDocumentMargin(4);
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::Base, Qt::white);
    m_text->setPalette(pal);
    // Stretch 1 gives the editor all the height the fixed strip does not take.
    layout->addWidget(m_text, 1);

    auto* strip = new QWidget(this);
    strip->setObjectName(u"Panel1"_s);
    strip->setFixedHeight(29);
    layout->addWidget(strip);
    auto* close = new tv::look::XiButton(u"zamknij"_s, strip);
    close->setObjectName(u"XiButton1"_s);
    close->setGeometry(8, 8, 105, 17);
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    // A starting size only; setup replaces it with the caller's width and height.
    resize(400, 300);
}

void Tvrft::setup(const QString& caption, const QString& path, int width, int height, int scheme)
{
    resize(width, height);
    setWindowTitle(caption);
    // An empty path, or one naming a folder or a missing file, leaves the viewer empty without any
    // error.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QString error;
        // If the load fails but some text already reached the document, that text is shown. Only a
        // failure that leaves the document empty becomes an exception carrying RtfReader's
        // message.
        if (!RtfReader::loadFile(path, m_text->document(), &error) && m_text->document()->isEmpty())
            throw std::runtime_error(error.toStdString());
    }
    applyScheme(scheme);
    // applyScheme colours only buttons and the backdrop, so when the scheme has a look its window
    // colour is painted separately.
    if (const auto look = tv::look::schemeLook(scheme))
        setWindowColour(look->window);
    centreOnScreen();
}

} // namespace tv::vdx
