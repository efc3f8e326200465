#ifndef SIMPROFILELOADER_H
#define SIMPROFILELOADER_H

#include "simprofile.h"

#include <QMap>
#include <QStringList>

// Reads device kinds from the JSON profiles built into the simulator: every
// file profiles/<kind>.json is a kind. A profile holds
//   "basedOn"      (optional) another kind that this profile builds on, see below;
//   "description"  text for people;
//   "serial"       the chip serial, 24 hex digits in the computer's order;
//   "mode"         "application" or "bootloader": what runs at power-up;
//   "application"  (optional for a unit in recovery):
//       "generation" 1 to 5, "hardware" "2.1", "firmware" "4.2.3", "data" "4.2",
//       "initCode" (else a new random one at every start), "features", "revision",
//       "parameters" [{"id" or "ids": [first, last], "address" (of the first; the
//                      id by default), "min", "max", "default", "value"}, ...]
//                    (a later entry replaces an earlier one of the same id; an entry
//                    {"id" or "ids", "absent": true} takes the ids out),
//       generation 5: "presets" {"2": [point 0, point 1, ...], "3": [...]},
//                     "status" {"dwellMs": [power-up, sensors, radio], "gain", "attitude"},
//                     "menuPointData" {"default": "FF", "2.9": "FF00000000"} (hex),
//                     "menuScripts" {"1.0": {"packets": [hex, ...] (walked poll by poll, the
//                                    last repeating), "stickPackets": [...] (walked after a
//                                    stick command), "refused": true, effects "stick",
//                                    "reported" (the last packet went out), "left", "reset":
//                                    {"set": {"2010": 0, ...}, "bits": {"2500": 8}}}},
//                     "spectrumSamples" (32 to 256, a power of two), "log" (hex), "debug";
//   "bootloader"   "generation" 1 or 2, "hardware" "2.1", "id", "intermediateBytes"
//                  (sent before a chunk's acknowledgement), "idleMs" (quiet time after
//                  chunks that ends an update, 1000 by default).
// A profile based on another kind is that kind's profile, whole and valid by itself and
// resolved through its own "basedOn" first, with this profile's keys put over it:
//   - "application", "bootloader", "status", "presets", "menuPointData" and "menuScripts"
//     merge key by key, so "application": {"hardware": "5.1"} changes only the hardware;
//   - "parameters" come after the base's, so an entry adds an id, replaces the base's
//     entry of the same id or, with "absent": true, takes the base's ids out;
//   - every other value replaces the base's whole: a menu script, a preset list,
//     "dwellMs", a scalar.
// Nothing can be removed. A base that is unknown or broken, or bases that lead back to
// the profile, make the profile invalid.
class SimProfileLoader
{
public:
    static QStringList kinds();
    // An invalid profile, and the reason in error, for an unknown or broken kind.
    static SimProfile load(const QString &kind, QString *error = nullptr);
    // "basedOn" names a built-in kind.
    static SimProfile fromJson(const QString &kind, const QByteArray &json,
                               QString *error = nullptr);
    // "basedOn" names one of bases (kind to profile text) before a built-in kind.
    static SimProfile fromJson(const QString &kind, const QByteArray &json,
                               const QMap<QString, QByteArray> &bases, QString *error = nullptr);
};

#endif // SIMPROFILELOADER_H
