#pragma once

#include <QString>
#include <QStringList>

namespace tv::db {
class FbQuery;
}

namespace tv::zrforms {

// One entry of a grouped dictionary (SLOWNIKEX).
struct GroupedEntry
{
    QString phrase;
    QString group;
    QString remarks;
};

// The statements of the three dictionary windows on the window's own query.
// Each change runs after the fresh start and is committed; a refused one is
// rolled back and its db::FbError passed on, so the window can show it and
// keep what was typed. Values travel as parameters only.
class DictionaryStore final
{
public:
    static constexpr int kSimpleLength = 99;
    static constexpr int kPhraseLength = 200;
    static constexpr int kGroupLength = 100;
    static constexpr int kRemarksLength = 400;
    static constexpr int kMemoNameLength = 200;
    static constexpr int kMemoTextLength = 30000;

    explicit DictionaryStore(db::FbQuery& query) : m_query(query) {}

    static QString simpleListSql();
    // Sort 0: phrase, group; 1: group, phrase.
    static QString groupedListSql(bool groupFilter, int sort);
    static QString memoListSql();

    // The new entry's id.
    int insertSimple(int type, const QString& phrase);
    void updateSimple(int id, const QString& phrase);
    int insertGrouped(int type, const GroupedEntry& entry);
    void updateGrouped(int id, const GroupedEntry& entry);
    int insertMemo(int type, const QString& name, const QString& text);
    void updateMemo(int id, const QString& name, const QString& text);
    // Table is one of "slownik", "slownikex", "sspec".
    void deleteById(int id, const QString& table);

private:
    db::FbQuery& m_query;
};

} // namespace tv::zrforms
