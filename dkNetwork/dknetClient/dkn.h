#ifndef DKN_H
#define DKN_H

#include "dknetclient_global.h"

#include <QFlags>
#include <QObject>

// Enumerations the online service uses to classify devices and content.
namespace dkn {
Q_NAMESPACE_EXPORT(DKNETCLIENT_EXPORT)

// Device families as the service numbers them ("deviceTypeId").
enum DeviceType { Tyrlin = 1, KM5x0 = 2, Plexo = 3, TyrlinPlus = 4, KM5x1 = 5, Aerlo = 6 };
Q_ENUM_NS(DeviceType)

enum DataType { CommonData = 1, CustomData = 2, AllData = 7 };
Q_DECLARE_FLAGS(DataTypes, DataType)
Q_FLAG_NS(DataTypes)

enum ContentType { Firmware = 1, PDFDocument = 2, AllContent = 3 };
Q_DECLARE_FLAGS(ContentTypes, ContentType)
Q_FLAG_NS(ContentTypes)

// The bootloader through which factory programming data is programmed.
enum ProgrammingMode { STM32BL = 1, SYSBL = 2, AllProgrammingModes = 3 };
Q_DECLARE_FLAGS(ProgrammingModes, ProgrammingMode)
Q_FLAG_NS(ProgrammingModes)

// Production state of a device as a factory driver reports it.
enum DeviceStatus {
    UnknownDevice = 0,
    DeviceCreated = 1,
    DeviceProgrammed = 2,
    DeviceFinalized = 3
};
Q_ENUM_NS(DeviceStatus)

} // namespace dkn

Q_DECLARE_OPERATORS_FOR_FLAGS(dkn::DataTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(dkn::ContentTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(dkn::ProgrammingModes)

#endif // DKN_H
