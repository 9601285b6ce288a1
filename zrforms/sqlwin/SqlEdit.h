#pragma once

#include <QPlainTextEdit>

namespace tv::zrforms {

// Statement editor: no word wrap, a fixed-pitch font and the right margin
// drawn at column 80.
class SqlEdit final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit SqlEdit(QWidget* parent = nullptr);

    static constexpr int kRightMargin = 80;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tv::zrforms
