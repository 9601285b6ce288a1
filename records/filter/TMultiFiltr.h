#pragma once

#include <QFrame>
#include <QString>

class QLabel;

namespace tv::look {
class XiButton;
}

namespace tv::records {

// One-line filter panel: a caption button that picks a value (usually from
// a dictionary), a clear button and the picked value with its id.
class TMultiFiltr final : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString FCaption READ FCaption WRITE setFCaption)
    Q_PROPERTY(int FWidth READ FWidth WRITE setFWidth)

public:
    static constexpr int kHeight = 20;
    static constexpr int kClearWidth = 17;
    static constexpr unsigned kValueColour = 11206655; // pale yellow, as Windows writes it

    explicit TMultiFiltr(QWidget* parent = nullptr);

    QString FCaption() const;
    void setFCaption(const QString& caption);
    int FWidth() const { return m_width; }
    void setFWidth(int width);

    bool HasValue() const { return !m_text.isEmpty(); }
    // Set in mode 2 of SetValueLocked: the user cannot change the value.
    bool locked() const { return m_locked; }
    QString ValueText() const { return m_text.toUpper(); }
    const QString& text() const { return m_text; }
    int id() const { return m_id; }

    void SetValue(const QString& text, int id);
    // Mode 1 sets the value, 2 also locks both buttons; others do nothing.
    void SetValueLocked(int mode, const QString& text, int id);
    // What the clear button does, without raising OnB2Click.
    void clearValue();

    QSize sizeHint() const override;

Q_SIGNALS:
    void OnB1Click();
    void OnB2Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();
    void showValue(const QColor& background);

    look::XiButton* m_caption = nullptr;
    look::XiButton* m_clear = nullptr;
    QLabel* m_value = nullptr;
    int m_width = 75;
    QString m_text;
    int m_id = 0;
    bool m_locked = false;
};

} // namespace tv::records
