// The library's dynamic symbol table holds exactly the functions its header
// declares, under their plain names.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Collects, from each header line that starts with VDX_API, the first word followed by '('. A
// header that cannot be opened gives an empty set, which makes the comparisons below fail instead
// of skipping the test.
QSet<QString> declaredExports()
{
    QFile header(QString::fromUtf8(VDX_HEADER_FILE));
    if (!header.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QSet<QString> names;
    // For a line such as "VDX_API int Dtaknie1(const char* ...", the lazy prefix stops at the
    // first word followed by '(' and captures Dtaknie1.
    static const QRegularExpression declaration(u"^VDX_API\\s+[^(]*?\\b(\\w+)\\s*\\("_s,
                                                QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(header.readAll());
    for (auto it = declaration.globalMatch(text); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

} // namespace

TEST(ExportTable, DynamicSymbolsAreExactlyTheDeclaredExports)
{
    const QString nm = QStandardPaths::findExecutable(u"nm"_s);
    if (nm.isEmpty())
        GTEST_SKIP() << "nm (binutils) is not installed";
    QProcess process;
    process.start(nm, {u"-D"_s, u"--defined-only"_s, QString::fromUtf8(VDX_LIBRARY_FILE)});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    QSet<QString> functions;
    QStringList others;
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        // Output lines are value, type letter and name; the blank piece after the final newline
        // and any other line with fewer than three fields are skipped.
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() < 3)
            continue;
        // T marks a defined code symbol; every other type except A is gathered as unexpected.
        if (parts[1] == u"T"_s)
            functions.insert(parts[2]);
        else if (parts[1] != u"A"_s) // absolute linker markers such as _edata
            others.append(line);
    }

    const QSet<QString> declared = declaredExports();
    // Makes sure the header parse found these names, so an empty or partial parse cannot pass.
    for (const char* name : {"syncappvxdll", "position", "Dok1", "Dok2", "Dok4", "Dalarm2", "Dtaknie1",
                             "Dtaknie2", "Dtakniecancel1", "Dminimenu1"}) {
        EXPECT_TRUE(declared.contains(QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(functions, declared);
    EXPECT_TRUE(others.isEmpty()) << others.join(u'\n').toStdString();
    // A _Z prefix means a C++ mangled name, and '@' means a versioned symbol; either shows that an
    // export lost its plain C name.
    for (const QString& name : std::as_const(functions)) {
        EXPECT_FALSE(name.startsWith(u"_Z"_s)) << name.toStdString();
        EXPECT_FALSE(name.contains(u'@')) << name.toStdString();
    }
}
