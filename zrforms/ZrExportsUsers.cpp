// Exports of the user windows.
#include "dict/SimpleDictionaryChooser.h"
#include "frame/ExportGuard.h"
#include "frame/ZrFrame.h"
#include "text/Win1250.h"
#include "users/SecretBox.h"
#include "users/TQ_DLL_User_Form.h"
#include "users/TQ_DLL_Users_AutoLoginSet.h"
#include "users/TQ_DLL_Users_List.h"
#include "users/UserCall.h"
#include "zrforms.h"

using namespace tv::zrforms;
using namespace Qt::StringLiterals;

namespace {

// <folder of DllSetPath><program>.psg
QString rememberedPasswordFile()
{
    // A slash is added only when the folder is set and lacks one. Folder "C:/data" and host "prog"
    // give "C:/data/prog.psg"; with no folder only "prog.psg" is returned.
    QString folder = ZrFrame::instance().zri().folder();
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder + ZrFrame::hostBaseName() + u".psg"_s;
}

} // namespace

extern "C" {

void QDLLUSER_F1(ZrUserPick* result, int32_t mainDb, ZrUserCall call)
{
    // The record is filled with an empty person first, so cancel or an error still leaves it
    // defined. It is overwritten only after OK.
    UserCall::fill(result, "QDLLUSER_F1", PersonRow{});
    zrRun("QDLLUSER_F1", [&] {
        // Declared before the form, so the chooser the form gets by pointer is destroyed after the
        // form.
        SimpleDictionaryChooser departments{tv::db::DbHandle(mainDb)};
        TQ_DLL_User_Form window(tv::db::DbHandle(mainDb), UserCall::settings(call), &departments);
        if (window.exec() == TQ_DLL_User_Form::kResultOk)
            UserCall::fill(result, "QDLLUSER_F1", window.picked());
    });
}

void QDLLUSER_LIST(ZrUserPick* result, int32_t mainDb, const char* caption, int32_t /*unused*/)
{
    // Same order as QDLLUSER_F1: the record is emptied first, then filled with the picked person
    // only on OK.
    UserCall::fill(result, "QDLLUSER_LIST", PersonRow{});
    zrRun("QDLLUSER_LIST", [&] {
        TQ_DLL_Users_List window(tv::db::DbHandle(mainDb), tv::text::fromWin1250(caption));
        if (window.exec() == TQ_DLL_Users_List::kResultOk)
            UserCall::fill(result, "QDLLUSER_LIST", window.picked());
    });
}

void QDLLUSER_AUTOLSET(uint8_t autoLoginOn)
{
    zrRun("QDLLUSER_AUTOLSET", [&] {
        // Both file paths go to the window. Any nonzero autoLoginOn opens it with auto-login on.
        TQ_DLL_Users_AutoLoginSet window(rememberedPasswordFile(), tv::users::SecretBox::defaultKeyFile(),
                                         autoLoginOn != 0);
        window.exec();
    });
}

void QDLLUSER_ALERT(void)
{
    zrRun("QDLLUSER_ALERT", [] {
        // The window's result is ignored.
        TQ_DLL_User_ALError window;
        window.exec();
    });
}

} // extern "C"
