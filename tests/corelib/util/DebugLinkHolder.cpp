// Another copy of the program as far as the debug link goes: holds the link
// named on the command line until its standard input ends (then closes it
// normally) or it is killed (a crash).
#include "util/TKDebugLink.h"

#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    tv::util::TKDebugLink link(QString::fromLocal8Bit(argv[1]));
    if (!link.open()) {
        std::puts("failed");
        return 1;
    }
    std::memcpy(link.data(), "held", 4);
    std::puts("holding");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
