#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tv::ui {

// Hidden form of shared resources: the tab images page controls are styled
// with. Created hidden at start-up and kept to the end; while it exists it is
// reachable through instance().
class TZR_F_DataM final : public QWidget
{
    Q_OBJECT

public:
    explicit TZR_F_DataM(QWidget* parent = nullptr);
    ~TZR_F_DataM() override;

    static TZR_F_DataM* instance();

    // Resource paths of the pictures (style sheets name them).
    static QString tabImagePath(int style, bool active);

    QPixmap image_Tab1_1;
    QPixmap Image_tab1_2;
    QPixmap image_Tab2_1;
    QPixmap image_Tab2_2;
};

} // namespace tv::ui
