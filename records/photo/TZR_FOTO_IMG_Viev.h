#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QScrollArea;

namespace tv::records {

// A stored picture at its own size, maximised on dark red; a click on the
// picture closes it.
class TZR_FOTO_IMG_Viev final : public QDialog
{
    Q_OBJECT

public:
    explicit TZR_FOTO_IMG_Viev(QWidget* parent = nullptr);

    // A null image leaves the viewer empty.
    void setPicture(const QImage& picture);
    QLabel* image() const { return m_image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* m_scroll;
    QLabel* m_image;
};

} // namespace tv::records
