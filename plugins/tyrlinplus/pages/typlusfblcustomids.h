#ifndef TYPLUSFBLCUSTOMIDS_H
#define TYPLUSFBLCUSTOMIDS_H

#include <fbl4xcustomforms.h>

// The FBL 3.2-4.2 ids whose value 0 puts a custom page's values in force; the setup page
// offers the same ids as option rows with a link to the custom page.
namespace TYPlusFBLCustomIds = FBL4xCustom;

#endif // TYPLUSFBLCUSTOMIDS_H
