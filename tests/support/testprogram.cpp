#include "testprogram.h"

#include <cstdio>
#include <cstring>

int runNamedTest(const NamedTest *tests, int count, int argc, char **argv)
{
    if (argc >= 2) {
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(tests[i].name, argv[1]) == 0)
                // The test's own name stands in for the program's, as QtTest reports it.
                return tests[i].main(argc - 1, argv + 1);
        }
        std::fprintf(stderr, "%s: no test named '%s'\n", argv[0], argv[1]);
    }
    std::fprintf(stderr, "usage: %s TEST [QtTest arguments...]\ntests:\n", argc ? argv[0] : "");
    for (int i = 0; i < count; ++i)
        std::fprintf(stderr, "  %s\n", tests[i].name);
    return 2;
}
