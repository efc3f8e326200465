#ifndef TYPLUSFBLV50TEACHINDIALOGS_H
#define TYPLUSFBLV50TEACHINDIALOGS_H

#include <fblv50receiverteachin.h>

// The Tyrlin Plus forms of the receiver teach-in's scan and failsafe dialogs.
const FBLv50ReceiverTeachIn::Dialogs &typlusFBLv50TeachInDialogs();

#endif // TYPLUSFBLV50TEACHINDIALOGS_H
