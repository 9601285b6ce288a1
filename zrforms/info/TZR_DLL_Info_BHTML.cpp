/*
 * A resizable, non-modal window whose only content is a link to the library's start page, above a
 * panel with an OK button. showStartPage writes the link into the browser, then shows and raises
 * the window; a click on the link goes to DocumentOpener.
 */
#include "info/TZR_DLL_Info_BHTML.h"

#include "look/XiButton.h"
#include "ui/DocumentOpener.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

TZR_DLL_Info_BHTML::TZR_DLL_Info_BHTML(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TZR_DLL_Info_BHTML"_s);
    resize(523, 425);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A text browser never fetches anything itself: the page is a link that
    // the desktop's own browser opens.
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(u"WebBrowser1"_s);
    // With link opening off, a click only emits anchorClicked, and the handler passes the URL on
    // as text.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { ui::DocumentOpener::instance().open(url.toString()); });
    // With stretch 1, the browser takes all the spare height and the button panel keeps its
    // natural height.
    layout->addWidget(m_browser, 1);
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel1"_s);
    auto* row = new QHBoxLayout(panel);
    auto* ok = new look::XiButton(u"OK"_s, panel);
    ok->setObjectName(u"XiButton1"_s);
    row->addStretch(1);
    row->addWidget(ok);
    layout->addWidget(panel);
}

QString TZR_DLL_Info_BHTML::startPage()
{
    return u"https://www.quorixsoft.pl/"_s;
}

void TZR_DLL_Info_BHTML::showStartPage()
{
    const QString page = startPage();
    m_browser->setHtml(u"<p><a href=\""_s + page + u"\">"_s + page + u"</a></p>"_s);
    show();
    // raise() brings the window to the front when it is already open behind others.
    raise();
}

} // namespace tv::zrforms
