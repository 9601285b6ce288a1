#pragma once

#include <QDialog>

namespace tv::ui {
class HtmlLabel;
}
namespace tv::look {
class XiButton;
}

namespace tv::zrforms {

// Formatted message with OK and an optional Anuluj; the result tag is 1 for OK.
class TZR_DLL_InfoHTMLLabel final : public QDialog
{
    Q_OBJECT

public:
    explicit TZR_DLL_InfoHTMLLabel(QWidget* parent = nullptr);

    void setup(bool cancel, int sizeCode, const QString& caption, const QString& html, int width, int height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();

    ui::HtmlLabel* m_label = nullptr;
    look::XiButton* m_ok = nullptr;
    look::XiButton* m_cancel = nullptr;
};

} // namespace tv::zrforms
