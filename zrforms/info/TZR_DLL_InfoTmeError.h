#pragma once

#include <QDialog>

class QLabel;

namespace tv::zrforms {

// Alert about two date-times that disagree (a station's clock against the server's).
class TZR_DLL_InfoTmeError final : public QDialog
{
    Q_OBJECT

public:
    explicit TZR_DLL_InfoTmeError(QWidget* parent = nullptr);

    void setup(double first, double second, const QString& caption, const QString& title,
               const QString& firstLabel, const QString& secondLabel);

    // Regional short date and long time, as the two lines show a day count.
    static QString momentText(double days);

private:
    QLabel* m_title = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_time1 = nullptr;
    QLabel* m_time2 = nullptr;
};

} // namespace tv::zrforms
