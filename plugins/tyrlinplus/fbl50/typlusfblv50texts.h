#ifndef TYPLUSFBLV50TEXTS_H
#define TYPLUSFBLV50TEXTS_H

#include <fblv50menutexts.h>
#include <fblv50rowtexts.h>

// The texts that the shared FBL 5.0 page logic puts on the Tyrlin Plus setup page, in that
// page's context.
const FBLv50MenuTexts &typlusFBLv50MenuTexts();
const FBLv50RowTexts &typlusFBLv50RowTexts();

#endif // TYPLUSFBLV50TEXTS_H
