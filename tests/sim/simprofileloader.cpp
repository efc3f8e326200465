/*
 * Loads simulated device profiles from JSON, either built-in files in the Qt resource folder or
 * text the caller passes with optional extra base texts. ProfileResolver parses the text, follows
 * "basedOn" to a base (given bases first, then built-in files), checks each base by reading it as
 * a profile of its own, and merges the kind's keys over it. ProfileReader then turns the merged
 * object into a SimProfile. Every helper returns a fallback on bad input and records only the
 * first error, so reading goes on to the end. The profile gets its kind, and so passes isValid,
 * only when no error arose.
 */
#include "simprofileloader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

// Outside any namespace: the macro declares the resource's initialiser where it is used.
static void initProfileResources()
{
    // Registers the compiled resource so that the profile folder can be listed and opened; kinds()
    // calls this, and builtInProfile calls kinds() before it opens a file.
    Q_INIT_RESOURCE(rvsim_profiles);
}

namespace {

// A kind is the name of a ".json" file in this resource folder, without the extension.
const char ProfileFolder[] = ":/rvsim/profiles/";
// The only menus whose points may carry presets; presets() rejects any other key.
constexpr int PresetMenus[] = {2, 3};

// Collects the first error while the parts of a profile are read.
class ProfileReader
{
public:
    // Returns whatever was read even after an error; error() is the first message, or empty on
    // success.
    SimProfile read(const QString &kind, const QJsonObject &root);
    QString error() const { return m_error; }

private:
    bool fail(const QString &message);
    int integer(const QJsonObject &object, const QString &key, int min, int max, int fallback);
    int required(const QJsonObject &object, const QString &key, int min, int max);
    QByteArray hex(const QJsonValue &value, const QString &what);
    SimVersion version(const QJsonObject &object, const QString &key, int parts);
    SimApplicationImage application(const QJsonObject &object);
    SimBootloaderImage bootloader(const QJsonObject &object);
    void parameters(const QJsonArray &array, SimApplicationImage &image);
    void presets(const QJsonObject &object, SimApplicationImage &image);
    void menuPointData(const QJsonObject &object, SimApplicationImage &image);
    void menuScripts(const QJsonObject &object, SimApplicationImage &image);
    QList<QByteArray> packets(const QJsonValue &value);
    SimParameterEffect effect(const QJsonValue &value);
    std::optional<SimMenuPoint> menuPoint(const QString &text);

    QString m_error;
};

bool ProfileReader::fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

// A missing key gives the fallback with no error. A present value must be a JSON number, whole and
// inside [min, max]. "3" as a string fails because it is not a double, and 2.5 fails because
// int(2.5) is 2. On failure the fallback is returned as well.
int ProfileReader::integer(const QJsonObject &object, const QString &key, int min, int max,
                           int fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    const double number = value.toDouble(min - 1.0);
    if (!value.isDouble() || number != int(number) || number < min || number > max) {
        fail(QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                     .arg(key)
                     .arg(min)
                     .arg(max));
        return fallback;
    }
    return int(number);
}

// A missing key is an error and yields min, so a profile without "generation" reads as generation
// 1 but stays invalid.
int ProfileReader::required(const QJsonObject &object, const QString &key, int min, int max)
{
    if (!object.contains(key)) {
        fail(QStringLiteral("\"%1\" is missing").arg(key));
        return min;
    }
    return integer(object, key, min, max, min);
}

// Needs an even count of hex digits: "0a1B" gives the bytes 0A 1B, "0A1" fails, and a non-string
// fails. An empty string matches zero pairs and yields an empty array with no error, so callers
// check the size themselves.
QByteArray ProfileReader::hex(const QJsonValue &value, const QString &what)
{
    static const QRegularExpression hexDigits(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    const QString text = value.toString();
    if (!value.isString() || !hexDigits.match(text).hasMatch()) {
        fail(QStringLiteral("%1 must be pairs of hexadecimal digits").arg(what));
        return QByteArray();
    }
    return QByteArray::fromHex(text.toLatin1());
}

// The text is split on dots and must have exactly `parts` non-negative numbers; unused parts stay
// 0. With parts 2, "2.1" gives 2.1.0, while "2.1.0" fails. A missing key splits into one empty
// string and fails, and every failure returns all zeros.
SimVersion ProfileReader::version(const QJsonObject &object, const QString &key, int parts)
{
    SimVersion version;
    const QStringList numbers = object.value(key).toString().split(QLatin1Char('.'));
    bool ok = numbers.size() == parts;
    int values[3] = {};
    for (int i = 0; ok && i < parts; ++i) {
        values[i] = numbers.at(i).toInt(&ok);
        ok = ok && values[i] >= 0;
    }
    if (!ok) {
        fail(QStringLiteral("\"%1\" must be a version of %2 numbers from 0").arg(key).arg(parts));
        return version;
    }
    version.major = values[0];
    version.minor = values[1];
    version.patch = values[2];
    return version;
}

// The checks run in a fixed order: serial (12 bytes), mode, application, bootloader. The first
// problem found decides the message.
SimProfile ProfileReader::read(const QString &kind, const QJsonObject &root)
{
    SimProfile profile;
    profile.description = root.value(QStringLiteral("description")).toString();
    profile.serial = hex(root.value(QStringLiteral("serial")), QStringLiteral("\"serial\""));
    if (profile.serial.size() != 12)
        fail(QStringLiteral("\"serial\" must hold 12 bytes"));

    const QString mode = root.value(QStringLiteral("mode")).toString();
    if (mode != QLatin1String("application") && mode != QLatin1String("bootloader"))
        fail(QStringLiteral("\"mode\" must be \"application\" or \"bootloader\""));
    // Any mode other than "bootloader", including a rejected one, leaves the unit starting its
    // application.
    profile.startsInBootloader = mode == QLatin1String("bootloader");

    const QJsonValue app = root.value(QStringLiteral("application"));
    if (app.isObject()) {
        profile.application = application(app.toObject());
        profile.application->kind = kind;
    } else if (!profile.startsInBootloader) {
        fail(QStringLiteral("a unit that starts its application needs \"application\""));
    }
    // A missing "bootloader" reads as an empty object, and required() then reports "generation"
    // missing, so every profile needs one.
    profile.bootloader = bootloader(root.value(QStringLiteral("bootloader")).toObject());

    // On any error the kind stays empty and isValid() is false, though the partly read fields are
    // still returned.
    if (m_error.isEmpty())
        profile.kind = kind;
    return profile;
}

SimApplicationImage ProfileReader::application(const QJsonObject &object)
{
    SimApplicationImage image;
    // Read first because parameters() uses the generation to choose parameter addresses.
    image.generation = required(object, QStringLiteral("generation"), 1, 5);
    image.hardware = version(object, QStringLiteral("hardware"), 2);
    image.firmware = version(object, QStringLiteral("firmware"), 3);
    image.data = version(object, QStringLiteral("data"), 2);
    // The identity carries a 12-bit hardware major and a 4-bit minor.
    if (image.hardware.major > 0xFFF || image.hardware.minor > 0x0F || image.data.minor > 0xFF
        || std::max({image.firmware.major, image.firmware.minor, image.firmware.patch,
                     image.data.major})
                > 0xFFFF)
        fail(QStringLiteral("a version number is too large for the identity"));
    // Without "initCode" the -1 fallback stands for a fresh random code at every start; an
    // out-of-range value also falls back to -1 after recording the error.
    image.initCode = integer(object, QStringLiteral("initCode"), 0, 0xFFFF, -1);
    image.features = quint16(integer(object, QStringLiteral("features"), 0, 0xFFFF, 0));
    image.revision = quint16(integer(object, QStringLiteral("revision"), 0, 0xFFFF, 0));
    // toArray/toObject of a missing key give empty containers, so each of these sections is
    // optional.
    parameters(object.value(QStringLiteral("parameters")).toArray(), image);
    presets(object.value(QStringLiteral("presets")).toObject(), image);
    // Runs before menuScripts(), so a script for the same point replaces the one-packet script
    // built from plain point data.
    menuPointData(object.value(QStringLiteral("menuPointData")).toObject(), image);
    menuScripts(object.value(QStringLiteral("menuScripts")).toObject(), image);

    const QJsonObject status = object.value(QStringLiteral("status")).toObject();
    const QJsonArray dwell = status.value(QStringLiteral("dwellMs")).toArray();
    // At most three entries are read: extra entries are ignored, missing ones keep 0, and negative
    // or non-numeric values become 0.
    for (int i = 0; i < dwell.size() && i < image.statusDwellMs.size(); ++i)
        image.statusDwellMs[i] = std::max(0, dwell.at(i).toInt());
    image.gain = qint16(integer(status, QStringLiteral("gain"), -32768, 32767, 0));
    image.attitude = qint16(integer(status, QStringLiteral("attitude"), -32768, 32767, 0));

    // 32 to 256 and a power of two leaves 32, 64, 128 and 256. For example, 96 & 95 is 64 and
    // fails, while 128 & 127 is 0 and passes.
    image.spectrumSamples = integer(object, QStringLiteral("spectrumSamples"), 32, 256, 128);
    if (image.spectrumSamples & (image.spectrumSamples - 1))
        fail(QStringLiteral("\"spectrumSamples\" must be a power of two"));
    // Without "log" the image uses the bytes of "rvsim log"; a given log that is empty or not hex
    // fails below.
    image.log = object.contains(QStringLiteral("log"))
            ? hex(object.value(QStringLiteral("log")), QStringLiteral("\"log\""))
            : QByteArrayLiteral("rvsim log");
    if (image.log.isEmpty())
        fail(QStringLiteral("\"log\" must not be empty"));
    // Read with no range check; a missing key gives 0.
    image.debug = quint32(object.value(QStringLiteral("debug")).toDouble());
    return image;
}

// Entries with "ids": [first, last] stand for a run of parameters with the same
// range at consecutive addresses; a later entry replaces an earlier one of the
// same id, and one with "absent": true takes its ids out.
void ProfileReader::parameters(const QJsonArray &array, SimApplicationImage &image)
{
    // Keyed by id, so a later entry replaces an earlier one, and values() come out in ascending id
    // order as SimApplicationImage keeps them.
    QMap<quint16, SimParameter> byId;
    for (const QJsonValue &value : array) {
        const QJsonObject entry = value.toObject();
        // "ids" with exactly two elements overrides "id"; a non-integer element reads as -1 and
        // fails the check below.
        int first = integer(entry, QStringLiteral("id"), 0, 0xFFFF, -1);
        int last = first;
        const QJsonArray ids = entry.value(QStringLiteral("ids")).toArray();
        if (ids.size() == 2) {
            first = ids.at(0).toInt(-1);
            last = ids.at(1).toInt(-1);
        }
        // An error stops the whole list, and image.parameters keeps what it held before, since it
        // is assigned only at the end.
        if (first < 0 || last < first || last > 0xFFFF) {
            fail(QStringLiteral("a parameter needs \"id\" or \"ids\": [first, last]"));
            return;
        }
        // A unit whose firmware lacks ids its base has.
        if (entry.value(QStringLiteral("absent")).toBool()) {
            for (int id = first; id <= last; ++id)
                byId.remove(quint16(id));
            continue;
        }
        SimParameter parameter;
        // Addresses default to the first id and rise with the id. For ids [10, 12] at address 100
        // this gives 100, 101, 102 before generation 5, and 10, 11, 12 from generation 5.
        const int address = integer(entry, QStringLiteral("address"), 0, 0xFFFF, first);
        // The range covers both signed and unsigned 16-bit readings, so either form of the wire
        // pattern can be written.
        parameter.min = integer(entry, QStringLiteral("min"), -32768, 0xFFFF, 0);
        parameter.max = integer(entry, QStringLiteral("max"), -32768, 0xFFFF, 0);
        parameter.def = integer(entry, QStringLiteral("default"), -32768, 0xFFFF, 0);
        parameter.value = integer(entry, QStringLiteral("value"), -32768, 0xFFFF, parameter.def);
        for (int id = first; id <= last; ++id) {
            parameter.id = quint16(id);
            // Generation 5 addresses a parameter by its id.
            parameter.address = image.generation >= 5 ? quint16(id) : quint16(address + id - first);
            byId.insert(parameter.id, parameter);
        }
    }
    image.parameters = byId.values();
}

// Each key is a menu and each array position a point, its value the preset byte. "2": [5, 0]
// stores 5 under key 0x0200 and 0 under 0x0201. Points past 255 are ignored.
void ProfileReader::presets(const QJsonObject &object, SimApplicationImage &image)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        const int menu = it.key().toInt(&ok);
        if (!ok
            || std::find(std::begin(PresetMenus), std::end(PresetMenus), menu)
                    == std::end(PresetMenus)) {
            fail(QStringLiteral("presets exist for menus 2 and 3"));
            return;
        }
        const QJsonArray values = it.value().toArray();
        for (int point = 0; point < values.size() && point < 256; ++point) {
            // A non-integer reads as -1 and is rejected; the first bad preset stops all remaining
            // menus, but presets stored so far remain.
            const int value = values.at(point).toInt(-1);
            if (value < 0 || value > 0xFF) {
                fail(QStringLiteral("a preset is a byte"));
                return;
            }
            image.presets.insert(SimMenuPoint{quint8(menu), quint8(point)}.key(), quint8(value));
        }
    }
}

// "default" is the data of every open point without an entry of its own;
// other keys name a point as "menu.point".
void ProfileReader::menuPointData(const QJsonObject &object, SimApplicationImage &image)
{
    // An open point without data of its own reports the single byte FF unless "default" overrides
    // it.
    image.defaultMenuPointData = QByteArray(1, char(0xFF)); // no channel
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QByteArray data = hex(it.value(), QStringLiteral("menu point data"));
        if (it.key() == QLatin1String("default")) {
            image.defaultMenuPointData = data;
            continue;
        }
        const std::optional<SimMenuPoint> point = menuPoint(it.key());
        if (point)
            image.menuScripts[point->key()].packets = {data};
        else
            fail(QStringLiteral("menu points are named \"menu.point\""));
    }
}

// A script replaces the point's "menuPointData".
void ProfileReader::menuScripts(const QJsonObject &object, SimApplicationImage &image)
{
    // A bad point name stops the remaining scripts. Every field is optional: a missing effect is
    // empty and missing packets give an empty list.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::optional<SimMenuPoint> point = menuPoint(it.key());
        if (!point) {
            fail(QStringLiteral("menu points are named \"menu.point\""));
            return;
        }
        const QJsonObject entry = it.value().toObject();
        SimMenuScript script;
        script.packets = packets(entry.value(QStringLiteral("packets")));
        script.stickPackets = packets(entry.value(QStringLiteral("stickPackets")));
        script.stick = effect(entry.value(QStringLiteral("stick")));
        script.reported = effect(entry.value(QStringLiteral("reported")));
        script.left = effect(entry.value(QStringLiteral("left")));
        script.abandoned = effect(entry.value(QStringLiteral("abandoned")));
        script.reset = effect(entry.value(QStringLiteral("reset")));
        script.refused = entry.value(QStringLiteral("refused")).toBool();
        // insert replaces the whole script, including one built from "menuPointData".
        image.menuScripts.insert(point->key(), script);
    }
}

// A missing or non-array value gives an empty list; each element must pass hex().
QList<QByteArray> ProfileReader::packets(const QJsonValue &value)
{
    QList<QByteArray> list;
    for (const QJsonValue &packet : value.toArray())
        list << hex(packet, QStringLiteral("a menu packet"));
    return list;
}

// {"set": {"id": value, ...}, "bits": {"id": mask, ...}}
SimParameterEffect ProfileReader::effect(const QJsonValue &value)
{
    // Keys of "set" and "bits" are decimal parameter ids, so {"set": {"7": 3}} gives set[7] = 3. A
    // bad value records an error through integer() but still stores 0; a bad id stops the rest of
    // the effect.
    SimParameterEffect effect;
    const QJsonObject object = value.toObject();
    for (const QString &kind : {QStringLiteral("set"), QStringLiteral("bits")}) {
        const QJsonObject values = object.value(kind).toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            bool ok = false;
            const uint id = it.key().toUInt(&ok);
            // Looked up by the id key itself, so an error message names the offending id.
            const int number = integer(values, it.key(), -32768, 0xFFFF, 0);
            if (!ok || id > 0xFFFF) {
                fail(QStringLiteral("a menu effect names parameters by id"));
                return effect;
            }
            (kind == QLatin1String("set") ? effect.set : effect.bits).insert(quint16(id), number);
        }
    }
    return effect;
}

// "3.12" gives menu 3, point 12. Anything other than two dot-separated unsigned numbers up to 255,
// such as "3", "3.1.2" or "3.x", gives nullopt.
std::optional<SimMenuPoint> ProfileReader::menuPoint(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    bool menuOk = false;
    bool pointOk = false;
    const uint menu = parts.value(0).toUInt(&menuOk);
    const uint point = parts.value(1).toUInt(&pointOk);
    if (parts.size() != 2 || !menuOk || !pointOk || menu > 0xFF || point > 0xFF)
        return std::nullopt;
    return SimMenuPoint{quint8(menu), quint8(point)};
}

// Generation 1 or 2 is required, and the hardware version must have two parts that each fit a
// nibble. intermediateBytes and idleMs default to 0 and 1000.
SimBootloaderImage ProfileReader::bootloader(const QJsonObject &object)
{
    SimBootloaderImage image;
    image.generation = required(object, QStringLiteral("generation"), 1, 2);
    image.hardware = version(object, QStringLiteral("hardware"), 2);
    if (image.hardware.major > 0x0F || image.hardware.minor > 0x0F)
        fail(QStringLiteral("the bootloader reports its hardware in two nibbles"));
    image.id = quint8(integer(object, QStringLiteral("id"), 0, 0xFF, 0));
    image.intermediateBytes = integer(object, QStringLiteral("intermediateBytes"), 0, 255, 0);
    image.idleMs = integer(object, QStringLiteral("idleMs"), 0, 600000, 1000);
    return image;
}

// Only the listed kinds, so that a kind never names a path of its own.
std::optional<QByteArray> builtInProfile(const QString &kind, QString *error)
{
    if (!SimProfileLoader::kinds().contains(kind)) {
        *error = QStringLiteral("unknown device kind \"%1\"").arg(kind);
        return std::nullopt;
    }
    // Returns the raw text unparsed; resolve() does the parsing.
    QFile file(QLatin1String(ProfileFolder) + kind + QLatin1String(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

// A profile's keys over its base's: objects merge key by key, down to a menu script,
// which is given whole; "parameters" come after the base's, so that the reader lets an
// entry replace the base's of the same id; any other value replaces the base's.
QJsonObject merged(const QJsonObject &base, const QJsonObject &profile, bool entriesWhole = false)
{
    // Starts from a copy of the base, so base keys the profile does not name pass through
    // unchanged.
    QJsonObject result = base;
    for (auto it = profile.begin(); it != profile.end(); ++it) {
        const QJsonValue under = base.value(it.key());
        // Base entries come first, so an entry in the profile with "absent": true can remove a
        // base parameter of the same id when the reader runs.
        if (it.key() == QLatin1String("parameters") && under.isArray() && it->isArray()) {
            QJsonArray parameters = under.toArray();
            for (const QJsonValue &entry : it->toArray())
                parameters.append(entry);
            result.insert(it.key(), parameters);
        } else if (!entriesWhole && under.isObject() && it->isObject()) {
            result.insert(it.key(),
                          merged(under.toObject(), it->toObject(),
                                 it.key() == QLatin1String("menuScripts")));
        } else {
            result.insert(it.key(), *it);
        }
    }
    return result;
}

// Follows "basedOn" down to the whole profile that a kind's text stands for.
class ProfileResolver
{
public:
    // The given bases are consulted before built-in files of the same name.
    explicit ProfileResolver(const QMap<QString, QByteArray> &bases)
        : m_bases(bases)
    { }
    std::optional<QJsonObject> resolve(const QString &kind, const QByteArray &json, QString *error);

private:
    std::optional<QJsonObject> base(const QString &kind, const QString &name, QString *error);

    // Texts of extra base kinds by name, consulted before built-in files.
    QMap<QString, QByteArray> m_bases;
    // Kinds whose bases are being resolved, outermost first; base() checks it to detect cycles.
    QStringList m_chain; // the kinds whose bases are being resolved, outermost first
};

std::optional<QJsonObject> ProfileResolver::resolve(const QString &kind, const QByteArray &json,
                                                    QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Any document that is not an object fails, with the parser's message.
    if (!document.isObject()) {
        *error = parseError.errorString();
        return std::nullopt;
    }
    QJsonObject profile = document.object();
    // Taken out so that the merged result does not pass the base's own "basedOn" on.
    const QJsonValue basedOn = profile.take(QStringLiteral("basedOn"));
    if (basedOn.isUndefined())
        return profile;
    const QString name = basedOn.toString();
    if (name.isEmpty()) {
        *error = QStringLiteral("\"basedOn\" must name a device kind");
        return std::nullopt;
    }
    QString reason;
    const std::optional<QJsonObject> whole = base(kind, name, &reason);
    if (!whole) {
        *error = QStringLiteral("based on %1: %2").arg(name, reason);
        return std::nullopt;
    }
    return merged(*whole, profile);
}

// A base must be a profile of its own, so that what a kind inherits has been checked.
std::optional<QJsonObject> ProfileResolver::base(const QString &kind, const QString &name,
                                                 QString *error)
{
    // The chain includes the kind being resolved. If a is based on b and b on a, resolving a
    // reaches base(b, a) with chain [a, b], which contains a, and reports "a -> b -> a".
    const QStringList chain = m_chain + QStringList{kind};
    if (chain.contains(name)) {
        *error = QStringLiteral("the bases go round in a cycle (%1)")
                         .arg((chain + QStringList{name}).join(QLatin1String(" -> ")));
        return std::nullopt;
    }
    const std::optional<QByteArray> json
            = m_bases.contains(name) ? m_bases.value(name) : builtInProfile(name, error);
    if (!json)
        return std::nullopt;

    // The longer chain holds only for the nested resolve and is restored whether or not it
    // succeeds.
    const QStringList outer = std::exchange(m_chain, chain);
    std::optional<QJsonObject> whole = resolve(name, *json, error);
    m_chain = outer;
    if (whole) {
        // The base is read only to check it; its SimProfile is dropped and only its JSON is
        // merged. resolve() prefixes its errors with "based on <name>:".
        ProfileReader reader;
        reader.read(name, *whole);
        if (!reader.error().isEmpty()) {
            *error = reader.error();
            return std::nullopt;
        }
    }
    return whole;
}

} // namespace

// File names come sorted by name, and chopped(5) removes ".json".
QStringList SimProfileLoader::kinds()
{
    initProfileResources();
    QStringList kinds;
    const QStringList files
            = QDir(QLatin1String(ProfileFolder))
                      .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        kinds.append(file.chopped(5));
    return kinds;
}

// An unknown kind or an unreadable file gives an invalid, default profile; error is written only
// when non-null.
SimProfile SimProfileLoader::load(const QString &kind, QString *error)
{
    QString reason;
    const std::optional<QByteArray> json = builtInProfile(kind, &reason);
    if (!json) {
        if (error)
            *error = reason;
        return SimProfile();
    }
    return fromJson(kind, *json, error);
}

SimProfile SimProfileLoader::fromJson(const QString &kind, const QByteArray &json, QString *error)
{
    return fromJson(kind, json, {}, error);
}

// A missing serial in kind "x" produces "x: \"serial\" must be pairs of hexadecimal digits".
SimProfile SimProfileLoader::fromJson(const QString &kind, const QByteArray &json,
                                      const QMap<QString, QByteArray> &bases, QString *error)
{
    QString reason;
    const std::optional<QJsonObject> root = ProfileResolver(bases).resolve(kind, json, &reason);
    SimProfile profile;
    if (root) {
        ProfileReader reader;
        profile = reader.read(kind, *root);
        reason = reader.error();
    }
    // Written only on failure, so on success the caller's string is left as it was.
    if (error && !reason.isEmpty())
        *error = QStringLiteral("%1: %2").arg(kind, reason);
    return profile;
}
