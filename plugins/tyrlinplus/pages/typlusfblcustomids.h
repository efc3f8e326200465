#ifndef TYPLUSFBLCUSTOMIDS_H
#define TYPLUSFBLCUSTOMIDS_H

#include <QtGlobal>

// The FBL 3.2-4.2 ids whose value 0 puts a custom page's values in force; the setup page
// offers the same ids as option rows with a link to the custom page.
namespace TYPlusFBLCustomIds {
enum : quint16 {
    SwashplateMixer = 135,
    Zizezod = 225,
    ControlBehaviour = 234,
};
} // namespace TYPlusFBLCustomIds

#endif // TYPLUSFBLCUSTOMIDS_H
