/*
 * Holds the per-type settings of the dictionaries and serves two kinds of request. Phrase reads
 * run as one committed query on the configuration's shared MainQuery. Picks go to the
 * DictionaryHost with the main database handle. Each pick passes through keep, which stores it as
 * the current entry, so the public Choose variants differ only in window options and in where they
 * put the result.
 */
#include "TZR_Slownik.h"

#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "filter/TMultiFiltr.h"
#include "multiedit/TMultiEdit.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {
// Index 0 and any index past the array give a default value, so unset or out-of-range types read
// as empty text or group 0.
template <typename Array> auto at(const Array& values, int index) -> typename Array::value_type
{
    return index >= 1 && index < int(values.size()) ? values[std::size_t(index)]
                                                    : typename Array::value_type{};
}
} // namespace

TZR_Slownik::TZR_Slownik(const config::TZRConfig& config) : m_config(config) {}

void TZR_Slownik::SetProgramDictionaries()
{
    Titles[1] = u"Grupa 1"_s;
    Titles[2] = u"Podział dla Grupy 2"_s;
    Titles[3] = u"Dział/Wydział"_s;
    Titles[5] = u"Grupa zwrotów"_s;
    ExTitles[1] = u"Zwroty technologiczne"_s;
    // Grouped type 1 takes its groups from simple type 5, and grouped type 2 from simple type 2.
    ExGroupTypes[1] = 5;
    ExCaptions[1] = u"Zwroty technologiczne"_s;
    ExTitles[2] = u"Grupa 2"_s;
    ExGroupTypes[2] = 2;
    ExCaptions[2] = u"ZGrupa 2"_s;
}

QString TZR_Slownik::readPhrase(const QString& sql, int id, int type) const
{
    if (!m_config.MainQuery)
        return {};
    db::FbQuery& query = *m_config.MainQuery;
    try {
        query.beginFresh(sql);
        query.param(u"id"_s).setInt(id);
        query.param(u"nr"_s).setInt(type);
        query.exec();
        const QString text = query.eof() ? QString() : query.asString(u"FRAZA"_s);
        query.close();
        // Each read commits its transaction, so the shared query leaves no transaction open.
        query.transaction().commit();
        return text;
    } catch (const db::FbError&) {
        // Rollback errors are swallowed too, so any failure ends as an empty phrase.
        try {
            if (query.transaction().isActive())
                query.transaction().rollback();
        } catch (const db::FbError&) {
        }
        return {};
    }
}

QString TZR_Slownik::ReadPhrase(int id, int type) const
{
    return readPhrase(u"select fraza from slownik where id = :id and typ = :nr"_s, id, type);
}

QString TZR_Slownik::ReadExPhrase(int id, int type) const
{
    return readPhrase(u"select fraza from slownikex where id = :id and typ = :nr"_s, id, type);
}

QString TZR_Slownik::title(int type) const
{
    return at(Titles, type);
}

GroupedDictionaryCall TZR_Slownik::groupedCall(int type) const
{
    GroupedDictionaryCall call;
    call.caption = at(ExCaptions, type);
    call.phraseTitle = at(ExTitles, type);
    call.initialGroup = at(ExInitialGroups, type);
    call.groupType = at(ExGroupTypes, type);
    // The group title is the simple dictionary's title for the group type. A type with no group
    // has group 0 and so an empty title.
    call.groupTitle = title(call.groupType);
    call.type = type;
    call.readOnly = ReadOnly;
    // The group window offers its panel only when writing is allowed, and its edit only with
    // AllowEdit.
    call.groupShowPanel = !ReadOnly;
    call.groupShowEdit = AllowEdit;
    return call;
}

const DictionaryPick& TZR_Slownik::keep(const DictionaryPick& pick)
{
    // A pick with id 0 is stored as fully empty, even if it carried text. The returned reference
    // points at m_last and changes with the next pick, so callers copy what they need at once.
    m_last = pick.id != 0 ? pick : DictionaryPick{};
    CurrentId = m_last.id;
    CurrentText = m_last.text;
    return m_last;
}

const DictionaryPick& TZR_Slownik::pickSimple(int type, bool withPanel)
{
    if (!m_host || !m_config.MainDb)
        return keep({});
    // withPanel false turns off both panel and edit, which makes a pure picker.
    return keep(m_host->pickSimple(m_config.MainDb->handle(), type, title(type), withPanel && !ReadOnly,
                                   withPanel && AllowEdit));
}

const DictionaryPick& TZR_Slownik::pickGrouped(int type)
{
    if (!m_host || !m_config.MainDb)
        return keep({});
    return keep(m_host->pickGrouped(m_config.MainDb->handle(), groupedCall(type)));
}

void TZR_Slownik::Choose(int type, QString& text)
{
    text = pickSimple(type, true).text;
}

int TZR_Slownik::ChooseId(int type)
{
    return pickSimple(type, true).id;
}

int TZR_Slownik::ChooseIntoFilter(int type, TMultiFiltr& filter)
{
    const DictionaryPick& pick = pickSimple(type, false);
    if (pick.id != 0)
        filter.SetValue(pick.text, pick.id);
    return pick.id;
}

int TZR_Slownik::ChooseIntoEdit(int type, TMultiEdit& edit)
{
    QString text;
    const int id = ChooseIntoText(type, text);
    edit.setVString(text);
    return id;
}

int TZR_Slownik::ChooseIntoText(int type, QString& text)
{
    const DictionaryPick& pick = pickSimple(type, false);
    text = pick.text;
    return pick.id;
}

int TZR_Slownik::ChooseEx(int type)
{
    return pickGrouped(type).id;
}

void TZR_Slownik::ChooseEx(int type, QString& text)
{
    text = pickGrouped(type).text;
}

int TZR_Slownik::ChooseExIntoFilter(int type, TMultiFiltr& filter)
{
    const DictionaryPick& pick = pickGrouped(type);
    if (pick.id != 0)
        filter.SetValue(pick.text, pick.id);
    return pick.id;
}

int TZR_Slownik::ChooseExIntoEdit(int type, TMultiEdit& edit)
{
    QString text;
    const int id = ChooseExIntoText(type, text);
    edit.setVString(text);
    return id;
}

int TZR_Slownik::ChooseExIntoText(int type, QString& text)
{
    const DictionaryPick& pick = pickGrouped(type);
    text = pick.text;
    return pick.id;
}

} // namespace tv::records
