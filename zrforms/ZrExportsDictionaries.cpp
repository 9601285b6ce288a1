// Exports of the dictionary windows.
#include "dict/TZR_DLL_Slownik1.h"
#include "dict/TZR_DLL_SlownikEx.h"
#include "dict/TZR_DLL_SlownikMemo.h"
#include "frame/ExportGuard.h"
#include "frame/ExportTexts.h"
#include "text/Win1250.h"
#include "zrforms.h"

using namespace tv::zrforms;
using tv::text::fromWin1250;
using namespace Qt::StringLiterals;

namespace {
// The record is the host's: written once, whatever happens in the window.
void answer(ZrDictionaryPick* result, const char* exportName, const DictionaryChoice& choice)
{
    // A null record leaves nothing to fill, so the choice is dropped.
    if (!result)
        return;
    result->id = choice.id;
    // An id of 0 means nothing was picked, so an empty phrase is stored even if the window left
    // text behind. The stored copy, keyed by the export's name, becomes the record's phrase.
    result->phrase = ExportTexts::store(exportName, choice.id != 0 ? choice.text : QString());
}
} // namespace

extern "C" {

void QDLLSl_1(ZrDictionaryPick* result, uint32_t mainDb, uint8_t type, const char* caption, int32_t showPanel,
              int32_t showEdit)
{
    // If the window throws, zrCall yields the empty DictionaryChoice given as fallback, so answer
    // still writes id 0 into the record.
    const DictionaryChoice choice = zrCall("QDLLSl_1", DictionaryChoice{}, [&] {
        // Only exactly 1 turns the panel or editing on; any other number, such as 2, counts as
        // off.
        return TZR_DLL_Slownik1::pick(mainDb, type, fromWin1250(caption), showPanel == 1, showEdit == 1);
    });
    answer(result, "QDLLSl_1", choice);
}

void QDLLSlEX(ZrDictionaryPick* result, uint32_t mainDb, ZrDictionaryExCall call)
{
    const DictionaryChoice choice = zrCall("QDLLSlEX", DictionaryChoice{}, [&] {
        GroupedWindowCall c;
        c.caption = fromWin1250(call.caption);
        c.phraseTitle = fromWin1250(call.phraseTitle);
        c.initialGroup = fromWin1250(call.initialGroup);
        c.groupTitle = fromWin1250(call.groupTitle);
        // Only the low byte of each type is kept: 0x102 becomes 0x02.
        c.type = uint8_t(call.type & 0xFF);
        c.groupType = uint8_t(call.groupType & 0xFF);
        // hideEditing needs exactly 1, while the two group flags below treat any nonzero value as
        // on.
        c.hideEditing = call.hideEditing == 1;
        c.groupShowPanel = call.groupShowPanel != 0;
        c.groupShowEdit = call.groupShowEdit != 0;
        TZR_DLL_SlownikEx window(mainDb, c);
        // Cancel, or OK on an empty list where the current id is 0, both count as no choice.
        if (window.exec() != TZR_DLL_SlownikEx::kResultOk || window.currentId() == 0)
            return DictionaryChoice{};
        return DictionaryChoice{window.currentId(), window.currentText(u"FRAZA"_s)};
    });
    answer(result, "QDLLSlEX", choice);
}

// Returns the picked row's id, or 0 on cancel or error. The last argument is ignored.
int32_t QDLLSlMEMO(uint32_t mainDb, const char* caption, uint8_t type, uint8_t showPanel, int32_t /*unused*/)
{
    return zrCall("QDLLSlMEMO", int32_t{0}, [&] {
        TZR_DLL_SlownikMemo window(mainDb, fromWin1250(caption), type, showPanel != 0);
        return window.exec() == TZR_DLL_SlownikMemo::kResultOk ? int32_t(window.currentId()) : int32_t{0};
    });
}

} // extern "C"
