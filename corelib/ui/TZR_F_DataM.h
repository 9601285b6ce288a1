#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>

namespace tv::ui {

// Hidden form of shared resources: the tab images page controls are styled
// with. Created hidden at start-up and kept to the end; the program hands it
// to the look tools.
class TZR_F_DataM final : public QWidget
{
    Q_OBJECT

public:
    explicit TZR_F_DataM(QWidget* parent = nullptr);
    ~TZR_F_DataM() override;

    // Resource paths of the pictures (style sheets name them).
    static QString tabImagePath(int style, bool active);

    // The pictures themselves, read on first use: reading an SVG at start-up
    // would load the image plugins before the login window is painted.
    const QPixmap& image_Tab1_1() const { return picture(0, 1, false); }
    const QPixmap& Image_tab1_2() const { return picture(1, 1, true); }
    const QPixmap& image_Tab2_1() const { return picture(2, 2, false); }
    const QPixmap& image_Tab2_2() const { return picture(3, 2, true); }

private:
    const QPixmap& picture(int slot, int style, bool active) const;

    mutable std::array<QPixmap, 4> m_pictures;
};

} // namespace tv::ui
