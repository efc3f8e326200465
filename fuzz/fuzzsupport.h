#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The input as bytes over libFuzzer's own buffer, which ends exactly at the last byte, so
// AddressSanitizer catches a read past the end. Valid for the current run only.
QByteArray fuzzBytes(const uint8_t *data, size_t size);

// A private temporary folder for the files a run needs.
QString fuzzScratchFolder();

// Writes the bytes to the file of that name in the scratch folder and returns its path, for
// readers that take a file. Each call overwrites the file.
QString fuzzScratchFile(const QByteArray &bytes, const QString &name = QStringLiteral("input"));

// A broken promise of a reader: stops the run so that libFuzzer keeps the input.
[[noreturn]] void fuzzFailure(const char *what);

#endif // FUZZSUPPORT_H
