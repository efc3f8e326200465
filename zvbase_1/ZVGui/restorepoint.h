#ifndef RESTOREPOINT_H
#define RESTOREPOINT_H

#include "zvgui_global.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedDataPointer>
#include <QString>

class RestorePointPrivate;

// A backup of one device's parameter values, stored as one ".rsp" file.
// A value type: copies share one record and copy it on write. It derives
// from QObject only for its meta-object (the Profile enum and the slots).
class ZVGUI_EXPORT RestorePoint : public QObject
{
    Q_OBJECT

public:
    enum Profile {
        Tyrlin_FBL = 1,
        KM5x0 = 2,
        TyrlinPlus_FBL = 3,
        TyrlinPlus_MR = 4,
        KM5x1_FBL = 5
    };
    Q_ENUM(Profile)

    RestorePoint();
    RestorePoint(Profile profile, const QString &uniqueIdentifier, const QString &firmwareVersion);
    RestorePoint(const RestorePoint &other);
    RestorePoint &operator=(const RestorePoint &other);
    ~RestorePoint() override;

    bool isValid() const;

    Profile profile() const;
    QString uniqueIdentifier() const;
    QString firmwareVersion() const;
    QString description() const;
    QDateTime created() const;
    QMap<quint16, qint32> entries() const;

    // These leave the null restore point untouched, so nothing recorded on
    // one handle can reach other null restore points.
    void setPath(const QString &path);
    void setFilename(const QString &filename);
    void setCreated(const QDateTime &created);

    bool writeToFile(const QString &path, const QString &filename);
    bool save() const;
    bool exportToFile(const QString &filePath) const;
    void removeFromFilesystem();

    static RestorePoint importFromFile(const QString &filePath);
    static RestorePoint loadFromFile(const QString &path, const QString &filename);
    static QList<RestorePoint> loadAll(const QString &path);
    static QString randomFilename(const QString &path);

    QByteArray calcHash() const;

public slots:
    void setDescription(const QString &comment);
    void addEntries(const QMap<quint16, qint32> &entries);
    void addEntry(ushort id, int value);

private:
    QSharedDataPointer<RestorePointPrivate> d;
};

Q_DECLARE_METATYPE(RestorePoint)

#endif // RESTOREPOINT_H
