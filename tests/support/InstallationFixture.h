#pragma once

#include "InstalledDatabases.h"

#include <gtest/gtest.h>

namespace tv::test {

// One installation shared by the tests of a suite (creating three
// databases is the slow part); each test opens its own connections.
class InstallationFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_installed = new InstalledDatabases; }
    static void TearDownTestSuite()
    {
        delete s_installed;
        s_installed = nullptr;
    }

    void SetUp() override
    {
        if (!s_installed->isReady())
            GTEST_SKIP() << "embedded engine not usable: " << s_installed->error().toStdString();
    }

    static InstalledDatabases& installed() { return *s_installed; }

private:
    static inline InstalledDatabases* s_installed = nullptr;
};

} // namespace tv::test
