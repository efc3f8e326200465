#ifndef TYUPDATE_H
#define TYUPDATE_H

#include "zvcom_global.h"

#include <QByteArray>
#include <QList>
#include <QScopedPointer>
#include <QString>

class TYUpdatePrivate;

// One firmware update image: a CRC-protected header naming the target versions,
// followed by the chunks that the bootloader accepts one at a time. Reads the
// image bytes or a ".upd" file holding them as hexadecimal text.
class ZVCOM_EXPORT TYUpdate
{
public:
    TYUpdate();
    TYUpdate(const TYUpdate &other);
    TYUpdate &operator=(const TYUpdate &other);
    virtual ~TYUpdate();

    static TYUpdate fromFile(const QString &path);
    static TYUpdate fromData(const QByteArray &image);
    static QByteArray readFile(const QString &path);

    static bool checkFile(const QString &path, QString &targetHW, QString &targetFW,
                          QString &targetData, QString &infoText);
    static bool checkData(const QByteArray &image, QString &targetHW, QString &targetFW,
                          QString &targetData, QString &infoText);

    bool isReady() const;
    QString targetHW() const;
    QString targetFW() const;
    QString targetData() const;
    QString infoText() const;

    // Each chunk keeps its 2-byte length prefix.
    QList<QByteArray> getChunks() const;

    void setTargetHW(const QString &text);
    void setTargetFW(const QString &text);
    void setTargetData(const QString &text);
    void setInfoText(const QString &text);

    void readChunks(const QByteArray &area);

private:
    QScopedPointer<TYUpdatePrivate> d_ptr;
    Q_DECLARE_PRIVATE(TYUpdate)
};

#endif // TYUPDATE_H
