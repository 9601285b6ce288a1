// libFuzzer target: the filter expression parser must accept or refuse any
// text with a message, and an accepted filter must evaluate on any row.
#include "db/FilterExpression.h"

#include <QDate>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// QString::fromUtf8 turns any bytes into text, replacing invalid sequences, so every input reaches
// the parser.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList fields = {QStringLiteral("NAZWA"), QStringLiteral("OPIS"),
                                       QStringLiteral("GRUPA1"), QStringLiteral("CENA"),
                                       QStringLiteral("DATA")};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    tv::db::FilterExpression filter;
    QString error;
    if (!filter.parse(
            text, [](const QString& name) { return int(fields.indexOf(name.toUpper())); }, &error)) {
        // A refusal must leave both a message and an invalid filter. Otherwise the trap makes the
        // fuzzer report this input.
        if (error.isEmpty() || filter.isValid())
            __builtin_trap();
        return 0;
    }
    // Each row has one value per resolved field and mixes nulls, LIKE metacharacters and negative
    // zero, so evaluation meets these in several columns.
    const std::vector<std::vector<QVariant>> rows = {
        {QStringLiteral("żółty Kubek"), QVariant(), 5, 1.5, QDate(2024, 3, 1)},
        {QVariant(), QStringLiteral("%_'"), QVariant(), -0.0, QVariant()},
    };
    for (bool insensitive : {false, true}) {
        filter.setCaseInsensitive(insensitive);
        for (const auto& row : rows)
            (void)filter.matches(row);
    }
    return 0;
}
