/*
 * Opens the forms library's dictionary windows and turns the chosen entry back into Qt text. Both
 * pick functions encode their texts as Windows-1250 into local byte arrays that outlive the
 * library call. They pass a zero-initialised result record and map it through taken.
 */
#include "ProgramDictionaryHost.h"

#include "text/Win1250.h"
#include "zrforms.h"

namespace tv::app {

namespace {
// The library's text is copied at once: it lives until the export's next call.
records::DictionaryPick taken(const ZrDictionaryPick& pick)
{
    // An id of 0 yields a default pick, and the phrase is not read at all.
    if (pick.id == 0)
        return {};
    return {pick.id, text::fromWin1250(pick.phrase)};
}
} // namespace

records::DictionaryPick ProgramDictionaryHost::pickSimple(db::DbHandle mainDb, int type, const QString& title,
                                                          bool showPanel, bool showEdit)
{
    const QByteArray caption = text::toWin1250Lossy(title);
    ZrDictionaryPick pick{};
    // The type is narrowed to one byte, so a value above 255 wraps (258 arrives as 2). The two
    // flags go over as 1 or 0.
    QDLLSl_1(&pick, mainDb, std::uint8_t(type), caption.constData(), showPanel ? 1 : 0, showEdit ? 1 : 0);
    return taken(pick);
}

records::DictionaryPick ProgramDictionaryHost::pickGrouped(db::DbHandle mainDb,
                                                           const records::GroupedDictionaryCall& call)
{
    // The record holds only pointers, so these four byte arrays must stay alive until QDLLSlEX
    // returns.
    const QByteArray caption = text::toWin1250Lossy(call.caption);
    const QByteArray phraseTitle = text::toWin1250Lossy(call.phraseTitle);
    const QByteArray initialGroup = text::toWin1250Lossy(call.initialGroup);
    const QByteArray groupTitle = text::toWin1250Lossy(call.groupTitle);
    ZrDictionaryExCall record{};
    record.caption = caption.constData();
    record.phraseTitle = phraseTitle.constData();
    record.initialGroup = initialGroup.constData();
    record.groupTitle = groupTitle.constData();
    record.type = call.type;
    record.groupType = call.groupType;
    // readOnly is passed as the library's hideEditing flag.
    record.hideEditing = call.readOnly ? 1 : 0;
    record.groupShowPanel = call.groupShowPanel ? 1 : 0;
    record.groupShowEdit = call.groupShowEdit ? 1 : 0;
    ZrDictionaryPick pick{};
    QDLLSlEX(&pick, mainDb, record);
    return taken(pick);
}

} // namespace tv::app
