#ifndef KM5X1FBLV50TEXTS_H
#define KM5X1FBLV50TEXTS_H

#include <fblv50menutexts.h>
#include <fblv50rowtexts.h>

// The texts that the shared FBL 5.0 page logic puts on the KM5x1 setup page, in that page's
// context.
const FBLv50MenuTexts &km5x1FBLv50MenuTexts();
const FBLv50RowTexts &km5x1FBLv50RowTexts();

#endif // KM5X1FBLV50TEXTS_H
