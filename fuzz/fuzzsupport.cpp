/*
 * Support shared by the fuzz targets. At start-up, every Qt message goes to a handler that drops
 * it. Inputs are wrapped without copying, and scratch files go into one temporary folder that is
 * made on first use and kept for the rest of the process. Any broken rule prints its reason and
 * aborts, which libFuzzer records as a crash.
 */
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// The readers log every rejected input; at many thousand runs a second that is only noise.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{ }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(dropMessage);
    return 0;
}

QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
}

QString fuzzScratchFolder()
{
    // Static, so the folder is made once and reused by every run.
    static const QTemporaryDir folder;
    if (!folder.isValid())
        fuzzFailure("no scratch folder");
    return folder.path();
}

QString fuzzScratchFile(const QByteArray &bytes, const QString &name)
{
    const QString path = QDir(fuzzScratchFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("cannot write the scratch file");
    return path;
}

void fuzzFailure(const char *what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}
