#pragma once

#include <QDialog>

class QPlainTextEdit;
class QSlider;

namespace tv::app {

// A long description, maximised and read-only, in a size the reader picks
// (8 to 14 points).
class TMemoView final : public QDialog
{
    Q_OBJECT

public:
    explicit TMemoView(QWidget* parent = nullptr);

    void setText(const QString& text);
    QPlainTextEdit* memo() const { return m_memo; }
    QSlider* slider() const { return m_slider; }

private:
    QSlider* m_slider;
    QPlainTextEdit* m_memo;
};

} // namespace tv::app
