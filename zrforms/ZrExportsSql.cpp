// Export of the SQL window.
#include "frame/ExportGuard.h"
#include "sqlwin/TZR_DLL_EdytorSQL.h"
#include "zrforms.h"

// Shows the SQL window modally on the host's database handle and returns when it closes.
extern "C" void QDLLEdytorSQL(uint32_t mainDb)
{
    tv::zrforms::zrRun("QDLLEdytorSQL", [&] {
        tv::zrforms::TZR_DLL_EdytorSQL window(mainDb);
        window.exec();
    });
}
