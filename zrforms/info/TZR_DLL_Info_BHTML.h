#pragma once

#include <QDialog>

class QTextBrowser;

namespace tv::zrforms {

// Modeless page window; one instance is kept between calls.
class TZR_DLL_Info_BHTML final : public QDialog
{
    Q_OBJECT

public:
    explicit TZR_DLL_Info_BHTML(QWidget* parent = nullptr);

    // The library's start page; a link opens it with the desktop's browser.
    static QString startPage();
    // Loads the start page and shows the window without waiting.
    void showStartPage();

private:
    QTextBrowser* m_browser = nullptr;
};

} // namespace tv::zrforms
