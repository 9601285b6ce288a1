#pragma once

#include <QString>

namespace tv::db {
class FbQuery;
}

namespace tv::app {

// The writes of the template list (p_wzorce), each in its own transaction;
// a refusal is rolled back and rethrown so the editor can say so.
class TemplateStore final
{
public:
    static constexpr const char16_t* kListSql = u"Select * from p_wzorce \norder by upper(NAZWA )";

    // The new template's id.
    static int insert(db::FbQuery& query, const QString& name, const QString& text);
    static void update(db::FbQuery& query, int id, const QString& name, const QString& text);
};

} // namespace tv::app
