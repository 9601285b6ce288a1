#pragma once

#include "HtmlMarkup.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace tv::ui {

// A label for the small markup of the program's texts (see HtmlMarkup),
// wrapped at word boundaries to the label's width.
class HtmlLabel final : public QWidget
{
    Q_OBJECT

public:
    // One laid-out piece: text in one style on one line, or one image.
    struct Run
    {
        QString text;
        QRect rect;
        bool bold = false;
        QColor colour; // invalid: the palette's text colour
        int image = -1;
        QString link; // target of a link's text
    };

    explicit HtmlLabel(QWidget* parent = nullptr);

    void setHtml(const QString& html);
    const QString& html() const { return m_html; }
    // The images <img src="idx:N"> refers to; a missing index leaves a blank square.
    void setImages(const QList<QPixmap>& images);

    // Where everything goes at this width; what paintEvent draws.
    QList<Run> layoutRuns(int width) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // A click on a link's text.
    void linkActivated(const QString& target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize imageSize(int index) const;

    QString m_html;
    QList<HtmlToken> m_tokens;
    QList<QPixmap> m_images;
};

} // namespace tv::ui
