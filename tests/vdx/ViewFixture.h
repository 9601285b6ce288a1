#pragma once

#include "ModalDriver.h"
#include "TempDir.h"
#include "text/Win1250.h"
#include "vdx.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace tv::test::vdxview {

using namespace Qt::StringLiterals;

// Text as the host passes it (Windows-1250).
inline QByteArray host(const QString& text)
{
    return tv::text::toWin1250Lossy(text);
}

inline QString fromHost(const char* text)
{
    return tv::text::fromWin1250(text);
}

// Clicks the visible button with this caption, as the user does.
inline void clickCaption(ModalWindow& w, const QString& caption)
{
    const auto buttons = w.widget()->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text() == caption && button->isVisible()) {
            if (!button->isEnabled()) {
                w.fail(u"button '"_s + caption + u"' is disabled"_s);
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    w.fail(u"no button '"_s + caption + u"'"_s);
}

// Clicks the buttons in turn.
inline void press(ModalWindow& w, std::initializer_list<const char16_t*> captions)
{
    for (const char16_t* caption : captions)
        clickCaption(w, QString::fromUtf16(caption));
}

class ViewApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        // Browser sessions and Favorites are looked for in the home folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        position(0, 0, 1024, 768);
    }
    void TearDown() override { qputenv("HOME", m_oldHome); }

    TempDir m_home;
    QByteArray m_oldHome;
};

} // namespace tv::test::vdxview
