#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tv::db {
class FbConnection;
class FbQuery;
} // namespace tv::db

namespace tv::update {

// Runs structure-change scripts: SQL statements separated by "##" marker
// lines, "//" comment lines and empty lines ignored. Slot 0 holds whatever
// stands before the first marker and is never executed.
class TFUpdateScript final
{
    Q_DISABLE_COPY_MOVE(TFUpdateScript)

public:
    static constexpr int kSlotCount = 201;

    struct Slot
    {
        QStringList lines;
        bool hasContent = false;
        bool failed = false;
    };

    TFUpdateScript() = default;

    void Parse(const QStringList& lines);
    // Executes slots 1..200 with content, each in its own transaction; a
    // failed statement is logged and the run goes on.
    void Run(db::FbQuery& query, QStringList& log);

    // Whether the table has the column; names compare upper-cased.
    // Throws db::FbError when the connection cannot answer.
    static bool FieldExists(db::FbConnection& connection, const QString& table, const QString& column);

    const Slot& slot(int index) const { return m_slots.at(std::size_t(index)); }
    // Statements past the last slot are dropped, never written outside the table.
    int droppedStatements() const { return m_dropped; }

private:
    bool execute(db::FbQuery& query, const QStringList& statement);

    std::array<Slot, kSlotCount> m_slots{};
    int m_dropped = 0;
};

} // namespace tv::update
