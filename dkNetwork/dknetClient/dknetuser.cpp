/*
 * Holds a logged-on account as an explicitly shared record: copies point at the same data, and
 * nothing is copied on write. Every default-constructed user points at one global empty record.
 * Validity is decided by pointer identity with that record, not by the field values. Roles are
 * stored only on the records of valid users and are rendered as one comma-separated text.
 */
#include "dknetuser.h"

#include <QCoreApplication>

class DKNetUserPrivate : public QSharedData
{
public:
    QString userName;
    int userId = -1;
    QString status;
    QString realName;
    QDateTime created;
    QDateTime modified;
    QStringList roles;
};

namespace {
struct SharedNullUser
{
    // Created once; its identity is what marks a user as invalid.
    QExplicitlySharedDataPointer<DKNetUserPrivate> record{new DKNetUserPrivate};
};
Q_GLOBAL_STATIC(SharedNullUser, sharedNullUser)
} // namespace

DKNetUser::DKNetUser()
    : d(sharedNullUser()->record)
{ }

DKNetUser::DKNetUser(int userId, const QString &userName, const QString &status,
                     const QString &realName, const QDateTime &created, const QDateTime &modified)
    : d(new DKNetUserPrivate)
{
    d->userId = userId;
    d->userName = userName;
    d->status = status;
    d->realName = realName;
    d->created = created;
    d->modified = modified;
}

DKNetUser::DKNetUser(const DKNetUser &other) = default;
DKNetUser &DKNetUser::operator=(const DKNetUser &other) = default;
DKNetUser::~DKNetUser() = default;

bool DKNetUser::isValid() const
{
    // A user built with the full constructor is valid even with userId -1 or empty fields, because
    // it owns a separate record.
    return d != sharedNullUser()->record;
}

void DKNetUser::clear()
{
    // Only this handle moves back to the shared empty record; other copies that still hold the old
    // record keep it.
    if (isValid())
        d = sharedNullUser()->record;
}

QString DKNetUser::userName() const
{
    return d->userName;
}

int DKNetUser::userId() const
{
    return d->userId;
}

QString DKNetUser::status() const
{
    return d->status;
}

QString DKNetUser::realName() const
{
    return d->realName;
}

QDateTime DKNetUser::created() const
{
    return d->created;
}

QDateTime DKNetUser::modified() const
{
    return d->modified;
}

bool DKNetUser::hasRole(const QString &role) const
{
    return d->roles.contains(role);
}

void DKNetUser::addUserRole(const QString &role)
{
    // Every default user shares the empty record; it must stay without roles.
    if (isValid() && !d->roles.contains(role))
        d->roles.append(role);
}

void DKNetUser::addUserRoles(const QStringList &roles)
{
    // Each role goes through addUserRole, so duplicates and calls on an invalid user are dropped
    // one by one.
    for (const QString &role : roles)
        addUserRole(role);
}

QString DKNetUser::rolesText() const
{
    // A user with no roles reads as a plain "User", translated in the QObject context.
    if (d->roles.isEmpty())
        return QCoreApplication::translate("QObject", "User");
    // For example, roles admin and editor give "admin, editor", in the order they were added.
    return d->roles.join(QLatin1String(", "));
}
