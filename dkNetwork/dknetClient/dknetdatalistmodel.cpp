/*
 * Shows a fixed list of content items as a read-only table; the constructor sets the items and the
 * column titles, and nothing changes them afterwards. data() answers by role. The background
 * colour flags errors and stale cache copies, the content type column gets an icon, and display
 * values are chosen per column. Helpers turn type codes and cache flags into translated text.
 */
#include "dknetdatalistmodel.h"

#include "dknetdatalistmodel_p.h"

#include <QColor>
#include <QIcon>

namespace {
QString unknownNumber(int number)
{
    // A code without a name shows its number, e.g. content type 7 reads "Unknown (7)".
    return DKNetDataListModel::tr("Unknown (%1)").arg(number);
}

QString contentTypeText(dkn::ContentType type)
{
    switch (type) {
    case dkn::Firmware:
        return DKNetDataListModel::tr("Firmware");
    case dkn::PDFDocument:
        return DKNetDataListModel::tr("PDF Document");
    default:
        return unknownNumber(type);
    }
}

// Only the two known content types get an icon; any other code has no decoration.
QVariant contentTypeIcon(dkn::ContentType type)
{
    switch (type) {
    case dkn::Firmware:
        return QIcon(QStringLiteral(":/dknetClient/Resources/png/mid/update.png"));
    case dkn::PDFDocument:
        return QIcon(QStringLiteral(":/dknetClient/Resources/png/mid/pdficon.png"));
    default:
        return QVariant();
    }
}

QString dataTypeText(dkn::DataType type)
{
    switch (type) {
    case dkn::CommonData:
        return DKNetDataListModel::tr("Common");
    case dkn::CustomData:
        return DKNetDataListModel::tr("Custom");
    default:
        return unknownNumber(type);
    }
}

QString cachingText(DKNetData::CacheState state)
{
    // QT_TRANSLATE_NOOP only marks the names for translation; tr() translates them at run time in
    // the same context.
    const struct
    {
        DKNetData::CacheStateFlag flag;
        const char *name;
    } names[] = {
            {DKNetData::CanCache, QT_TRANSLATE_NOOP("DKNetDataListModel", "Can Cache")},
            {DKNetData::LocallyCachedOnly,
             QT_TRANSLATE_NOOP("DKNetDataListModel", "Locally Cached Only")},
            {DKNetData::IsCached, QT_TRANSLATE_NOOP("DKNetDataListModel", "Is Cached")},
            {DKNetData::IsUpToDate, QT_TRANSLATE_NOOP("DKNetDataListModel", "Is UpToDate")},
    };
    QStringList set;
    for (const auto &entry : names) {
        if (state.testFlag(entry.flag))
            set << DKNetDataListModel::tr(entry.name);
    }
    // Names of the set flags, in table order, joined by " | ". For example, CanCache plus IsCached
    // gives "Can Cache | Is Cached", and no flag set gives an empty string.
    return set.join(QLatin1String(" | "));
}

QVariant background(const DKNetData &item)
{
    // The error colour takes precedence over the cache colour.
    if (!item.error().isEmpty())
        return QColor(255, 64, 64);
    const DKNetData::CacheState state = item.cacheState();
    // Orange marks a cacheable item whose cached copy is present but not up to date.
    if (state.testFlag(DKNetData::CanCache) && state.testFlag(DKNetData::IsCached)
        && !state.testFlag(DKNetData::IsUpToDate))
        return QColor(255, 158, 51);
    return QVariant();
}

QVariant displayValue(const DKNetData &item, int column)
{
    switch (column) {
    case DKNetDataListModel::DescriptionColumn:
        return item.description();
    case DKNetDataListModel::IdColumn:
        return item.id();
    case DKNetDataListModel::ContentTypeColumn:
        return contentTypeText(item.contentType());
    case DKNetDataListModel::CachingColumn:
        return cachingText(item.cacheState());
    case DKNetDataListModel::DataColumn:
        return dataTypeText(item.dataType());
    case DKNetDataListModel::FilenameColumn:
        return item.filename();
    case DKNetDataListModel::StatusColumn:
        // The service status "done" reads as "ready"; any other status shows unchanged.
        return item.status() == QLatin1String("done") ? DKNetDataListModel::tr("ready")
                                                      : item.status();
    case DKNetDataListModel::ChecksumColumn:
        return item.checksum();
    case DKNetDataListModel::ErrorColumn:
        return item.error();
    case DKNetDataListModel::CreatedColumn:
        // Times go out as QDateTime values, so the view does the formatting.
        return item.created();
    case DKNetDataListModel::ModifiedColumn:
        return item.modified();
    default:
        return QVariant();
    }
}
} // namespace

DKNetDataListModel::DKNetDataListModel(const QList<DKNetData> &items)
    : d_ptr(new DKNetDataListModelPrivate(this))
{
    Q_D(DKNetDataListModel);
    d->items = items;
    // Titles are in Column order, and columnCount() is their number, so a new column needs both an
    // enum value and a title at the matching position.
    d->titles << tr("Description") << tr("ID") << tr("Content Type") << tr("Caching") << tr("Data")
              << tr("Filename") << tr("Status") << tr("Checksum") << tr("Error") << tr("Created")
              << tr("Last Modified");
}

DKNetDataListModel::~DKNetDataListModel() = default;

int DKNetDataListModel::rowCount(const QModelIndex &) const
{
    Q_D(const DKNetDataListModel);
    return d->items.size();
}

int DKNetDataListModel::columnCount(const QModelIndex &) const
{
    Q_D(const DKNetDataListModel);
    return d->titles.size();
}

QVariant DKNetDataListModel::data(const QModelIndex &index, int role) const
{
    Q_D(const DKNetDataListModel);
    // Rejects rows and columns past the model's size; an invalid index covers negative ones.
    if (!index.isValid() || index.row() >= d->items.size() || index.column() >= columnCount())
        return QVariant();
    const DKNetData &item = d->items.at(index.row());
    switch (role) {
    case Qt::BackgroundRole:
        return background(item);
    case Qt::DecorationRole:
        return index.column() == ContentTypeColumn ? contentTypeIcon(item.contentType())
                                                   : QVariant();
    case Qt::DisplayRole:
        return displayValue(item, index.column());
    default:
        return QVariant();
    }
}

QVariant DKNetDataListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_D(const DKNetDataListModel);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= d->titles.size())
        return QVariant();
    return d->titles.at(section);
}

const DKNetData &DKNetDataListModel::sourceData(const QModelIndex &index) const
{
    // Only the row is used; the column is ignored.
    return sourceData(index.row());
}

const DKNetData &DKNetDataListModel::sourceData(int row) const
{
    Q_D(const DKNetDataListModel);
    // No bounds check here; QList::at needs a row in range.
    return d->items.at(row);
}
