#pragma once

#include <QImage>
#include <QWidget>

namespace tv::zrforms {

// Shows a picture shrunk to fit (never enlarged) with four blue crop lines
// that the user drags; cropped() is the part between them at the picture's
// own pixels.
class TCropImage final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLineWidth = 3;
    static constexpr int kBorder = 3;
    static constexpr int kGrabDistance = 4;

    // Insets of the lines from the edges of the shown picture, in pixels.
    struct Insets
    {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    explicit TCropImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void clear();
    bool isEmpty() const { return m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }

    const Insets& insets() const { return m_insets; }
    void setInsets(const Insets& insets);
    // Displayed size over real size, the mean of both directions.
    double scale() const { return m_scale; }
    // Where the picture is drawn.
    QRect pictureRect() const { return m_shown; }
    // Null when the area is empty or the lines leave nothing.
    QImage cropped() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Edge
    {
        None = 0,
        Left = 1,
        Right = 2,
        Top = 4,
        Bottom = 8
    };
    void layoutPicture();
    int edgesAt(QPoint at) const;
    void updateCursor(int edges);
    void normalise();

    QImage m_picture;
    QRect m_shown;
    double m_scale = 1.0;
    Insets m_insets;
    int m_grabbed = None;
};

} // namespace tv::zrforms
