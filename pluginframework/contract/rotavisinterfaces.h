#ifndef ROTAVISINTERFACES_H
#define ROTAVISINTERFACES_H

// The identifiers that tie host and plug-ins together. A plug-in's factory names the first in
// its metadata; the host casts factories and announced devices through them, which works across
// libraries that each carry their own copy of a class.
#define RotavisDriverFactory_iid "com.quenlor.Rotavis.RotavisDriverFactory"
#define RotavisDevice_iid "com.quenlor.Rotavis.RotavisDevice"

#endif // ROTAVISINTERFACES_H
