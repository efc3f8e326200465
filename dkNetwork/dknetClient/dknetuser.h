#ifndef DKNETUSER_H
#define DKNETUSER_H

#include "dknetclient_global.h"

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QStringList>

class DKNetUserPrivate;

// The account a user logged on with. Copies share one record: a role added
// through one copy shows in all of them.
class DKNETCLIENT_EXPORT DKNetUser
{
public:
    DKNetUser();
    DKNetUser(int userId, const QString &userName, const QString &status, const QString &realName,
              const QDateTime &created, const QDateTime &modified);
    DKNetUser(const DKNetUser &other);
    DKNetUser &operator=(const DKNetUser &other);
    virtual ~DKNetUser();

    bool isValid() const;
    void clear();

    QString userName() const;
    int userId() const;
    QString status() const;
    QString realName() const;
    QDateTime created() const;
    QDateTime modified() const;

    bool hasRole(const QString &role) const;
    void addUserRole(const QString &role);
    void addUserRoles(const QStringList &roles);
    QString rolesText() const;

private:
    QExplicitlySharedDataPointer<DKNetUserPrivate> d;
};

#endif // DKNETUSER_H
