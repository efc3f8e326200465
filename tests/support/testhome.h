#ifndef TESTHOME_H
#define TESTHOME_H

// Gives this process a home folder of its own, removed at exit. The test
// locations of settings and data lie below the home folder and are named
// after the program, so two runs of one test program at the same time would
// otherwise overwrite each other's settings and data. Call before
// the application object exists.
void useOwnHomeFolder();

#endif // TESTHOME_H
