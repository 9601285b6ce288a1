#pragma once

#include <QTabWidget>
#include <QTimer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextBrowser;

namespace tv::look {
class XiButton;
}

namespace tv::records {

// The editor's right-hand pages, shown when "Przeglądarka" widens the
// window: a scratch memo fed from the clipboard, and a plain browser pane
// with its address box, history buttons and a flashing activity arrow.
class RecordEditSidePanel final : public QTabWidget
{
    Q_OBJECT

public:
    static constexpr int ToolbarHeight = 31;

    explicit RecordEditSidePanel(QWidget* parent = nullptr);

    QLineEdit* address() const { return m_address; }
    QPlainTextEdit* scratch() const { return m_scratch; }
    QTextBrowser* browser() const { return m_browser; }
    bool indicatorOn() const { return m_flash.isActive(); }

    // The address box takes the toolbar's width less the indicator and a margin.
    void fitAddressBox();

    void pasteClipboard(); // "schowek"
    void go();             // "GO"
    void back();
    void forward();

Q_SIGNALS:
    void hideRequested(); // "Ukryj" on either page

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* scratchPage();
    QWidget* browserPage();
    look::XiButton* toolButton(const QString& name, const QString& text, int left, int width, QWidget* bar);
    void switchIndicatorOn();

    QPlainTextEdit* m_scratch = nullptr;
    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_address = nullptr;
    QWidget* m_browserBar = nullptr;
    QLabel* m_indicator = nullptr;
    QTimer m_flash;
};

} // namespace tv::records
