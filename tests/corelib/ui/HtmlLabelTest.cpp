/*
 * Checks how HtmlLabel breaks its small HTML dialect into laid-out runs. Each run carries its
 * text, bold flag, colour, image index and rectangle. The fixture sets the HTML and lays it out at
 * a given width; the default of 2000 keeps text from wrapping. The tests cover bold spans, <br>,
 * <ind> indents, <font color>, indexed images, word wrapping, entities and unknown tags.
 */
#include "ui/HtmlLabel.h"

#include "look/WinColour.h"

#include <QFontMetrics>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::ui::HtmlLabel;

namespace {

class HtmlLabelLayout : public ::testing::Test
{
protected:
    QList<HtmlLabel::Run> layout(const QString& html, int width = 2000)
    {
        m_label.setHtml(html);
        return m_label.layoutRuns(width);
    }
    // Lines are spaced by the taller of the plain and bold fonts, so a line's height does not
    // depend on whether it holds bold text.
    int lineHeight() const
    {
        QFont bold = m_label.font();
        bold.setBold(true);
        return qMax(QFontMetrics(m_label.font()).height(), QFontMetrics(bold).height());
    }

    HtmlLabel m_label;
};

TEST_F(HtmlLabelLayout, BoldRunSitsBetweenPlainRunsOnOneLine)
{
    const auto runs = layout(u"ab <b>cd</b> ef"_s);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].text, u"ab "_s);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, u"cd"_s);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, u" ef"_s);
    EXPECT_FALSE(runs[2].bold);
    EXPECT_EQ(runs[0].rect.left(), 0);
    // QRect::right() is left + width - 1, so the next run starts at right() + 1 and leaves no gap.
    EXPECT_EQ(runs[1].rect.left(), runs[0].rect.right() + 1);
    EXPECT_EQ(runs[2].rect.left(), runs[1].rect.right() + 1);
    for (const auto& run : runs)
        EXPECT_EQ(run.rect.top(), 0);
}

TEST_F(HtmlLabelLayout, BreakStartsANewLineAtTheLeft)
{
    // Tag names are matched regardless of case, and a self-closing <BR/> breaks the line just as
    // <br> does.
    const auto runs = layout(u"one<br>two<BR/>three"_s);
    ASSERT_EQ(runs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(runs[i].rect.left(), 0) << i;
        EXPECT_EQ(runs[i].rect.top(), i * lineHeight()) << i;
    }
    EXPECT_EQ(m_label.heightForWidth(2000), 3 * lineHeight());
}

TEST_F(HtmlLabelLayout, IndentMovesToTheGivenX)
{
    // The information texts write the tag without the attribute's name.
    for (const QString& tag : {u"<ind x=\"200\">"_s, u"<ind =\"200\">"_s, u"<IND X=200>"_s}) {
        const auto runs = layout(u"Name:"_s + tag + u"value"_s);
        ASSERT_EQ(runs.size(), 2) << tag.toStdString();
        EXPECT_EQ(runs[1].text, u"value"_s) << tag.toStdString();
        EXPECT_EQ(runs[1].rect.left(), 200) << tag.toStdString();
        EXPECT_EQ(runs[1].rect.top(), 0) << tag.toStdString();
    }
}

struct ColourCase
{
    const char* name;
    QString html;
    QColor expected;
};

class HtmlLabelColour : public ::testing::TestWithParam<ColourCase>
{
};

TEST_P(HtmlLabelColour, FontColourIsRead)
{
    HtmlLabel label;
    label.setHtml(GetParam().html);
    const auto runs = label.layoutRuns(2000);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].colour, GetParam().expected);
    // An invalid colour on the run after </font> means the default colour is back.
    EXPECT_FALSE(runs[1].colour.isValid()) << "colour must end with </font>";
}

INSTANTIATE_TEST_SUITE_P(Colours, HtmlLabelColour,
                         ::testing::Values(ColourCase{"hex", u"<FONT color=\"#FF0000\">a </FONT>b"_s,
                                                      QColor(255, 0, 0)},
                                           ColourCase{"lookName", u"<font color=\"clMaroon\">a </font>b"_s,
                                                      *tv::look::colourFromName(u"clMaroon")},
                                           ColourCase{"unquoted", u"<font color=clBlue>a </font>b"_s,
                                                      *tv::look::colourFromName(u"clBlue")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HtmlLabelLayout, ImageTakesItsSizeAndTextFollowsIt)
{
    QPixmap icon(24, 20);
    icon.fill(Qt::green);
    m_label.setImages({QPixmap(), QPixmap(), icon});
    // "idx:2" picks the third pixmap given to setImages; the run's rectangle takes that pixmap's
    // own 24x20 size.
    const auto runs = layout(u"<img src=\"idx:2\">after"_s);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].image, 2);
    EXPECT_EQ(runs[0].rect, QRect(0, 0, 24, 20));
    EXPECT_EQ(runs[1].rect.left(), 24);
    // Text runs carry image index -1.
    EXPECT_EQ(runs[1].image, -1);
}

TEST_F(HtmlLabelLayout, LongTextWrapsAtWordsWithinTheWidth)
{
    const QString word = u"słowo "_s;
    // Forty words at width 150 have to wrap over several lines.
    const auto runs = layout(word.repeated(40), 150);
    ASSERT_GT(runs.size(), 3);
    QString joined;
    const QFontMetrics fm(m_label.font());
    for (const auto& run : runs) {
        // A trailing blank may hang over the edge; the letters may not.
        EXPECT_LE(run.rect.left() + fm.horizontalAdvance(run.text.trimmed()), 150) << run.text.toStdString();
        // Wrapping drops the blank at the start of a new line.
        EXPECT_FALSE(run.text.startsWith(u' '));
        joined += run.text;
    }
    // Apart from whitespace, wrapping must lose or add no text.
    EXPECT_EQ(joined.simplified(), word.repeated(40).simplified());
    // The last run's top is (runs - 1) line heights down, so here each run sits on its own line.
    EXPECT_EQ(runs.last().rect.top(), (runs.size() - 1) * lineHeight());
}

TEST_F(HtmlLabelLayout, EntitiesBecomeCharactersAndUnknownTagsKeepTheirText)
{
    // Decoded entities such as "<b>" stay as text and do not switch bold on. The unknown <u> tag
    // is dropped but its "c" is kept, so a single run is left.
    const auto runs = layout(u"a &lt;b&gt; &amp; <u>c</u>"_s);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].text, u"a <b> & c"_s);
}

} // namespace
