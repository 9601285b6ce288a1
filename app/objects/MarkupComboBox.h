#pragma once

#include <QComboBox>

namespace tv::app {

// A list whose items carry "<B>" … "</B>" markup, drawn bold in the list
// and in the closed box alike.
class MarkupComboBox final : public QComboBox
{
    Q_OBJECT

public:
    explicit MarkupComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tv::app
