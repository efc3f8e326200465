/*
 * Fills a descriptor table with 186 FBL 5.0 parameter names, drawn from three fixed tables and two
 * generated runs. Rows go in ascending id order: setup 1000 to 2000, the channel map 2010 to 2025,
 * general 2050 to 4021, then the bank rows once per bank. Every descriptor gets the name and an
 * empty second field.
 */
#include "fblv50parameternames.h"

#include <zvdataentrydescriptor.h>

namespace {

// One fixed name; the Latin-1 literal becomes a QString only when added.
struct Row
{
    quint16 id;
    const char *name;
};

// Id distance between banks: bank index b (0 to 2) places a row b * 1000 above its bank 1 id.
constexpr quint16 BankStride = 1000;
// The last row of bank 3 is 10821 + 2000 = 12821, which is FBLv50Device::LastParameterId.
constexpr int BankCount = 3;
// The channel map runs from here over ChannelMapCount consecutive ids, up to 2025.
constexpr quint16 ChannelMapFirst = 2010;
constexpr int ChannelMapCount = 16;

} // namespace

namespace FBLv50ParameterNames {

// Each call adds the same entries again; nothing here checks for ids already in the table.
void addTo(ZVDataEntryDescriptor &table)
{
    // Setup, receiver id
    static const Row Setup[] = {
            {1000, "SensorSwap"},
            {1001, "SensorCalTolerance"},
            {1002, "RotorRotationDir"},
            {1100, "SwashFrequency_"},
            {1101, "ServoImpulse"},
            {1102, "ServoSpeed_"},
            {1120, "SwashServo1_Subtrim"},
            {1121, "SwashServo2_Subtrim"},
            {1122, "SwashServo3_Subtrim"},
            {1123, "SwashServo4_Subtrim"},
            {1150, "SwashServoTravel"},
            {1160, "SwashRotation"},
            {1170, "SwashPlateServo1_Angle"},
            {1171, "SwashPlateServo2_Angle"},
            {1172, "SwashPlateServo3_Angle"},
            {1173, "SwashPlateServo4_Angle"},
            {1180, "SwashPlateServo1_Ratio"},
            {1181, "SwashPlateServo2_Ratio"},
            {1182, "SwashPlateServo3_Ratio"},
            {1183, "SwashPlateServo4_Ratio"},
            {1200, "TailFrequency"},
            {1201, "TailImpulse"},
            {1202, "TailServoSpeed"},
            {1203, "TailServo_ThrowMin"},
            {1204, "TailServo_ThrowMax"},
            {1205, "TailServo_LimitMin"},
            {1206, "TailServo_LimitMax"},
            {1220, "ThrottleFrequency"},
            {1221, "ThrottleImpulse"},
            {1240, "RawFrequency"},
            {1241, "RawImpulse"},
            {1300, "StickCalTolerance"},
            {1301, "StickDeadband"},
            {1302, "SwashCyclicRing"},
            {1310, "CollectiveDirection"},
            {1311, "AileronSensorDir"},
            {1312, "ElevatorSensorDir"},
            {1313, "TailServo_Reverse"},
            {1330, "CollectiveTrim"},
            {1331, "AileronTrim"},
            {1332, "ElevatorTrim"},
            {1333, "TailServo_Subtrim"},
            {2000, "Receiver_ID"},
    };
    // Skipped functions, governor, attitude-control tilt offsets
    static const Row General[] = {
            {2050, "ThrottleFailSafeValue"},
            {2051, "ThrottleFailSafeTime"},
            {2500, "FunctionSkipped"},
            {3000, "GovType"},
            {3001, "GovDivider"},
            {3002, "GovGearRatio"},
            {3010, "GovThrottleServoLo"},
            {3011, "GovThrottleServoHi"},
            {3020, "GovRampupSlow"},
            {3021, "GovRampupFast"},
            {3030, "GovLowThrottleLimit"},
            {3035, "GovBailoutCounter"},
            {3050, "GovGain"},
            {3051, "GovResponse"},
            {4020, "AttitudeTiltOffset_0"},
            {4021, "AttitudeTiltOffset_1"},
    };
    // Parameter bank 1; banks 2 and 3 repeat it 1000 and 2000 ids higher, as "_Fm2" and "_Fm3".
    static const Row Bank[] = {
            {10000, "SwashGain"},
            {10001, "SwashP"},
            {10002, "SwashI"},
            {10003, "SwashD"},
            {10004, "SwashFeedFwd"},
            {10005, "SwashIMax"},
            {10006, "SwashIDrain"},
            {10007, "SwashDDynGain"},
            {10100, "TailGain"},
            {10101, "TailP"},
            {10102, "TailI"},
            {10103, "TailD"},
            {10104, "TailDynamic"},
            {10105, "TailProfile"},
            {10110, "TailZizeZodThrust"},
            {10111, "TailZizeZodCyclic"},
            {10120, "TailAsymmetry"},
            {10300, "GovFFThrust"},
            {10301, "GovFFCyclic"},
            {10400, "AttGain"},
            {10401, "AttitudeControlID"},
            {10402, "AttitudeFeatures"},
            {10410, "AttitudeHoverPitch"},
            {10411, "AttitudeStickAngle"},
            {10412, "AttitudeBoostPitch"},
            {10413, "AttitudeBoostTime"},
            {10800, "SwashScaleThrustMin"},
            {10801, "SwashScaleThrustMax"},
            {10802, "StickScaleAile"},
            {10803, "StickScaleElev"},
            {10804, "StickExpoAile"},
            {10805, "StickExpoElev"},
            {10806, "StickExpoThrust"},
            {10807, "StickScaleTail"},
            {10808, "StickExpoTail"},
            {10820, "SwashStickSpeed"},
            {10821, "ThrustStickSpeed"},
    };

    // Every descriptor pairs the name with an empty QString as its second field.
    const auto add = [&table](quint16 id, const QString &name) {
        table.addDescriptor(id, {name, QString()});
    };
    for (const Row &row : Setup)
        add(row.id, QLatin1String(row.name));
    // RXChannelMap_0 sits at 2010 and RXChannelMap_15 at 2025; this index starts at 0, unlike the
    // bank suffixes.
    for (int channel = 0; channel < ChannelMapCount; ++channel)
        add(ChannelMapFirst + channel, QStringLiteral("RXChannelMap_%1").arg(channel));
    for (const Row &row : General)
        add(row.id, QLatin1String(row.name));
    for (int bank = 0; bank < BankCount; ++bank) {
        // Bank index 0 keeps the bare names, and indexes 1 and 2 add _Fm2 and _Fm3: SwashGain at
        // 10000, SwashGain_Fm2 at 11000, SwashGain_Fm3 at 12000.
        const QString suffix = bank == 0 ? QString() : QStringLiteral("_Fm%1").arg(bank + 1);
        for (const Row &row : Bank)
            add(row.id + bank * BankStride, QLatin1String(row.name) + suffix);
    }
}

} // namespace FBLv50ParameterNames
