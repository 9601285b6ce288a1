/* A host program that is not Tervana: loads the dialog and forms libraries
   by name, attaches the main database with the bare client API and calls
   every export of the forms library with its documented arguments, printing
   one "name=result" line per call. Windows are answered by the library's
   test hook (TERVANA_TEST_WINDOWS), one action per window, in call order.

   zrhost <libvdx.so> <libzrforms.so> <database> <settings folder> */
#include <dlfcn.h>
#include <ibase.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

typedef void (*DllSetPathFn)(int32_t, const char*);
typedef int32_t (*MyVerFn)(void);
typedef void (*EdytorSqlFn)(uint32_t);
typedef int32_t (*HtmlLabelFn)(uint8_t, uint8_t, const char*, const char*, int32_t, int32_t);
typedef int32_t (*HtmlFbFn)(uint8_t, int32_t, int32_t);
typedef void (*HtmlFbCloseFn)(void);
typedef void (*TimeErrorFn)(double, double, const char*, const char*, const char*, const char*);
typedef const char* (*TskeyFn)(const char*, uint8_t);
typedef uint8_t (*EurekaSetFn)(void);
typedef int32_t (*FotoLiFn)(int32_t, int32_t, int32_t, int32_t, const char*);

static void* must(void* library, const char* name)
{
    void* symbol = dlsym(library, name);
    if (!symbol) {
        printf("missing=%s\n", name);
        fflush(stdout);
    }
    return symbol;
}

static isc_db_handle attach(const char* database)
{
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    char dpb[128];
    short n = 0;
    dpb[n++] = isc_dpb_version1;
    dpb[n++] = isc_dpb_user_name;
    dpb[n++] = 6;
    memcpy(dpb + n, "SYSDBA", 6);
    n += 6;
    dpb[n++] = isc_dpb_password;
    dpb[n++] = 9;
    memcpy(dpb + n, "masterkey", 9);
    n += 9;
    dpb[n++] = isc_dpb_lc_ctype;
    dpb[n++] = 7;
    memcpy(dpb + n, "WIN1250", 7);
    n += 7;
    if (isc_attach_database(status, 0, database, &db, n, dpb)) {
        isc_print_status(status);
        return 0;
    }
    return db;
}

int main(int argc, char** argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: zrhost <libvdx.so> <libzrforms.so> <database> <settings folder>\n");
        return 2;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    void* vdx = dlopen(argv[1], RTLD_NOW | RTLD_GLOBAL);
    void* zr = vdx ? dlopen(argv[2], RTLD_NOW) : NULL;
    if (!zr) {
        fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    isc_db_handle db = attach(argv[3]);
    printf("attached=%d\n", db != 0);

    DllSetPathFn setPath = (DllSetPathFn)must(zr, "DllSetPath");
    MyVerFn myVer = (MyVerFn)must(zr, "MyVer");
    EdytorSqlFn edytorSql = (EdytorSqlFn)must(zr, "QDLLEdytorSQL");
    HtmlLabelFn htmlLabel = (HtmlLabelFn)must(zr, "QDLLHtmlLabel");
    HtmlFbFn htmlFb = (HtmlFbFn)must(zr, "QDLLHtmlFB");
    HtmlFbCloseFn htmlFbClose = (HtmlFbCloseFn)must(zr, "QDLLHtmlFBClose");
    TimeErrorFn timeError = (TimeErrorFn)must(zr, "QDLLTimeError");
    TskeyFn tskey = (TskeyFn)must(zr, "QDLLTSKEY");
    EurekaSetFn eurekaSet = (EurekaSetFn)must(zr, "QDLLLOG_EUREKASET");
    if (!setPath || !myVer || !edytorSql || !htmlLabel || !htmlFb || !htmlFbClose || !timeError || !tskey ||
        !eurekaSet)
        return 4;

    printf("MyVer=%d\n", myVer());
    setPath(0, argv[4]);

    /* Windows, in order: keyboard typed and confirmed; keyboard cancelled;
       HTML message OK; HTML message Anuluj; time error OK; SQL window on the
       database closed; SQL window on handle 0 closed; crash settings
       Anuluj; crash settings OK and Tak; photo loader closed. */
    const char* typed = tskey("Podaj tekst", 1);
    printf("QDLLTSKEY=%s\n", typed);
    printf("QDLLHtmlLabel=%d\n", htmlLabel(1, 1, "Informacja", "<b>imgx0 tekst</b>", 0, 0));
    printf("QDLLHtmlLabel=%d\n", htmlLabel(1, 99, "", "tekst", 300, 150));
    /* Still the keyboard's text: only the next QDLLTSKEY replaces it. */
    printf("kept=%s\n", typed);
    printf("QDLLTSKEY=%s\n", tskey("Podaj tekst", 0));
    timeError(46000.5, 46000.75, "Czas", "ALERROR !!!!!!", "Serwer", "Stanowisko");
    printf("QDLLTimeError=done\n");
    printf("QDLLHtmlFB=%d\n", htmlFb(0, 0, 0));
    htmlFbClose();
    printf("QDLLHtmlFBClose=done\n");
    edytorSql((uint32_t)db);
    printf("QDLLEdytorSQL=done\n");
    edytorSql(0);
    printf("QDLLEdytorSQL0=done\n");
    printf("QDLLLOG_EUREKASET=%d\n", eurekaSet());
    printf("QDLLLOG_EUREKASET=%d\n", eurekaSet());

    /* Photo loader on handle 0 (the host attached no photo database),
       closed with its close box: nothing stored. */
    FotoLiFn fotoLi = (FotoLiFn)must(zr, "QDLLFOTO_LI");
    if (fotoLi)
        printf("QDLLFOTO_LI=%d\n", fotoLi(0, 1, 1, 0,
                                          "Zdj\xea"
                                          "cie"));
    fflush(stdout);

    if (db) {
        /* The handle is still the host's: the windows never detached it. */
        ISC_STATUS_ARRAY status;
        printf("detached=%d\n", isc_detach_database(status, &db) == 0);
    }
    /* The libraries stay loaded until exit, like a host that never unloads them. */
    return 0;
}
