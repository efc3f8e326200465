#ifndef CATALOGUEFILE_H
#define CATALOGUEFILE_H

#include <QList>
#include <QString>
#include <QStringList>

// One message of a translation catalogue (.ts) as the file holds it.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    QString type;
    QStringList translations;

    // One line, also as the name of a test row.
    QString key() const;
};

// The messages of the catalogue at path, in file order; on a read or XML
// error, error names it.
QList<CatalogueMessage> readCatalogue(const QString &path, QString *error);

#endif // CATALOGUEFILE_H
