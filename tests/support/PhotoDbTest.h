#pragma once

#include "EmbeddedDb.h"
#include "PhotoDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace tv::test {

// A fresh photo database (in the folder of an otherwise unused main one).
class PhotoDbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_main = std::make_unique<EmbeddedDb>();
        if (!m_main->isReady())
            GTEST_SKIP() << "embedded engine not usable: " << m_main->error().toStdString();
        m_photos = std::make_unique<PhotoDb>(*m_main);
    }
    void TearDown() override
    {
        m_photos.reset();
        m_main.reset();
    }

    std::unique_ptr<EmbeddedDb> m_main;
    std::unique_ptr<PhotoDb> m_photos;
};

} // namespace tv::test
