/*
 * Shows and edits a multirotor unit's custom motor mixer as a table of eight motor rows by four
 * factor columns, with the mixer's status beside it. Values from the unit and pending edits both
 * reach entryChanged. It sends the selection id to the status and maps each factor id to its cell
 * through the column bases, recording the factor's range along the way. Cell edits return through
 * on_twCustomQuad_itemChanged, which ignores cells being filled from the unit and writes nothing
 * for text outside the recorded range.
 */
#include "typlusmrcustomcoptertypeview.h"

#include "typlusmrcustomcoptertypeview_p.h"

#include <typlusresources.h>
#include <zvdataentry.h>

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

#include <array>

namespace {

// Rudder follows at 169: 138 to 168 hold other parameters.
constexpr std::array<quint16, 4> ColumnBases = {114, 122, 130, 169};
// Rows per column: a factor id minus its column's base must fall within 0 to 7.
constexpr int Motors = 8;

const CustomStatus::Texts Status = {
        "TYPlusMRCustomCopterTypeView",
        QT_TRANSLATE_NOOP("TYPlusMRCustomCopterTypeView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusMRCustomCopterTypeView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusMRCustomCopterTypeView", "Active"),
};

} // namespace

TYPlusMRCustomCopterTypeViewPrivate::TYPlusMRCustomCopterTypeViewPrivate()
    : status(Status)
{ }

// Any column outside 0 to 3 gives 0. No base is 0, so callers read 0 as "no column".
quint16 TYPlusMRCustomCopterTypeView::columnBase(int column)
{
    return column >= 0 && column < int(ColumnBases.size()) ? ColumnBases[size_t(column)] : 0;
}

TYPlusMRCustomCopterTypeView::TYPlusMRCustomCopterTypeView(ZVDevice *device,
                                                           ZVDeviceView *parentView)
    : ZVDeviceView(*new TYPlusMRCustomCopterTypeViewPrivate, device, parentView)
{
    Q_D(TYPlusMRCustomCopterTypeView);
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    d->status.bind(d->ui.lblCustomCopterTypeStatus, d->ui.btnCustomCopterTypeActivate);
    // The table is sized once, after font resizing, so the measured rows and columns use the final
    // fonts.
    adjustTableSize();
}

TYPlusMRCustomCopterTypeView::~TYPlusMRCustomCopterTypeView() = default;

void TYPlusMRCustomCopterTypeView::changeEvent(QEvent *event)
{
    Q_D(TYPlusMRCustomCopterTypeView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        // The form sets "Status" again; the unit's state stands.
        d->status.retranslate();
    }
}

// Definitions are not shown on this page; ranges come from the value changes instead.
void TYPlusMRCustomCopterTypeView::entryDefinitionChanged(const ZVDataEntry &) { }

void TYPlusMRCustomCopterTypeView::entryChanged(const ZVDataEntry &entry)
{
    Q_D(TYPlusMRCustomCopterTypeView);
    const quint16 id = entry.id();
    // The selection entry only drives the status display, never a cell.
    if (id == CopterType) {
        d->status.show(entry);
        return;
    }
    // Each id matches at most one column because the bases lie at least eight apart. For example,
    // id 125 gives row 11 in column 0, which is skipped, and then row 3 in column 1. Ids in no
    // column change nothing.
    for (int column = 0; column < int(ColumnBases.size()); ++column) {
        const int row = int(id) - ColumnBases[size_t(column)];
        if (row < 0 || row >= Motors)
            continue;
        // The range is stored before the cell is filled, so the edit check has it. The guard marks
        // the cell write as coming from the unit, so the itemChanged handler skips it.
        d->ranges.insert(id, {entry.min(), entry.max()});
        ShowingDeviceValues showing(this);
        // A new item replaces any old one in that cell, and the table takes ownership of it.
        auto *item = new QTableWidgetItem(
                QStringLiteral("%1").arg(entry.value(ZVDataEntry::CurrentValue)));
        d->ui.twCustomQuad->setItem(row, column, item);
        return;
    }
}

// A change set or undone on the page counts as much as one the unit reports.
void TYPlusMRCustomCopterTypeView::entryPendingChanged(const ZVDataEntry &entry)
{
    entryChanged(entry);
}

void TYPlusMRCustomCopterTypeView::on_lblBack_linkActivated(const QString &)
{
    parentView()->switchSubview(0);
}

void TYPlusMRCustomCopterTypeView::on_btnCustomCopterTypeActivate_clicked()
{
    // Writes 0 to the selection, which puts the custom mixer in force.
    setValue(CopterType, 0);
}

void TYPlusMRCustomCopterTypeView::on_twCustomQuad_itemChanged(QTableWidgetItem *item)
{
    // Skips cells written while the unit's values are being shown, and items that are no longer in
    // a table.
    if (isShowingDeviceValues() || !item || !item->tableWidget())
        return;
    // A base of 0 means a column outside the four factor columns. For example, row 2 of column 3
    // maps to id 169 + 2 = 171.
    const quint16 base = columnBase(item->column());
    if (!base || item->row() < 0 || item->row() >= Motors)
        return;
    const quint16 id = quint16(base + item->row());

    // The current value is read first, so a rejected edit can put it back in the cell.
    qint32 current = 0;
    qint32 stored = 0;
    getValue(id, current, stored);
    // A typo never zeroes a motor factor: text that is no integer in the factor's range
    // writes nothing, and the cell shows the value again.
    bool ok = false;
    // The text is trimmed and read in base 10: " 12 " is accepted, while "0x10" and "1.5" are not.
    const int value = item->text().trimmed().toInt(&ok, 10);
    // A factor with no recorded range accepts any integer. With a recorded range of, say, -100 to
    // 100, an entry of 120 is rejected.
    const auto range = d_func()->ranges.constFind(id);
    if (ok && range != d_func()->ranges.constEnd()
        && (value < range->first || value > range->second))
        ok = false;
    if (!ok) {
        // The reset is guarded like a unit update, so setText does not re-enter this handler.
        ShowingDeviceValues showing(this);
        item->setText(QStringLiteral("%1").arg(current));
        return;
    }
    setValue(id, value);
}

// Fixes the table at the size computed from its header, rows and columns, so it neither grows nor
// shrinks with the page.
void TYPlusMRCustomCopterTypeView::adjustTableSize()
{
    QTableWidget *table = d_func()->ui.twCustomQuad;
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    int width = table->horizontalHeader()->width() - 10;
    for (int column = 0; column < table->columnCount() - 1; ++column)
        width += table->columnWidth(column);
    int height = table->horizontalHeader()->height() + 5;
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    // Equal minimum and maximum values pin the table to the computed size in both directions.
    table->setMaximumHeight(height);
    table->setMinimumHeight(height);
    table->setMaximumWidth(width);
    table->setMinimumWidth(width);
}
