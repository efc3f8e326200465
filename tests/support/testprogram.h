#ifndef TESTPROGRAM_H
#define TESTPROGRAM_H

// A test program that holds the QtTest sources of a folder (see cmake/RotavisTestPrograms.cmake)
// runs the one named by its first argument, with the remaining arguments, as if that source
// were a program of its own:
//   <program> <test> [QtTest arguments...]
struct NamedTest
{
    const char *name;
    int (*main)(int argc, char **argv);
};

int runNamedTest(const NamedTest *tests, int count, int argc, char **argv);

#endif // TESTPROGRAM_H
