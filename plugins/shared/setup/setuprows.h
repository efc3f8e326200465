#ifndef SETUPROWS_H
#define SETUPROWS_H

#include <zvdataentry.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QScopedPointer>
#include <QString>
#include <QVector>

class QWidget;
class SetupRowsPrivate;

// The rows of a setup page's menu tabs, given as data and bound to the form's widgets by
// object name: option rows of one or more parameters, custom values, instruction labels
// and check boxes for bits. Clicks and edits write through the page; records the data set
// reports are shown back, the cell of the option stored on the unit tinted while a change
// is pending.
class SetupRows
{
public:
    // An option cell: the frame around one button, and the values the button stands for
    // (one per parameter of its row).
    struct Cell
    {
        QString frame;
        QVector<int> values;
        // A cell that holds a link: the tint covers the widgets inside it as well.
        bool tintsContents = false;
    };
    struct OptionRow
    {
        // One parameter per button property, in the same order.
        QVector<quint16> ids;
        QVector<QByteArray> properties;
        QString group;
        QVector<Cell> cells;
        // Written with the row's value in the same change set (one-parameter rows).
        QVector<quint16> followers;
    };
    // A spin box of one parameter; the parameter holds the box's value times the scale.
    struct ValueBox
    {
        ValueBox(quint16 id, const QString &spinBox, int scale = 1,
                 const QVector<quint16> &followers = {}, const QString &bar = QString())
            : id(id)
            , spinBox(spinBox)
            , scale(scale)
            , followers(followers)
            , bar(bar)
        { }

        quint16 id;
        QString spinBox;
        int scale;
        QVector<quint16> followers;
        // Takes the box's range as well.
        QString bar;
    };
    // A point set on the unit only: its label is tinted while one of the ids is pending.
    struct Instruction
    {
        QVector<quint16> ids;
        QString label;
    };
    struct Flag
    {
        QString checkBox;
        qint32 bit;
    };
    // Check boxes for bits of one parameter; a click writes the boxes' bits, over the
    // current value's other bits or over none.
    struct FlagSet
    {
        quint16 id;
        QVector<Flag> flags;
        bool keepsOtherBits;
    };
    struct Table
    {
        QVector<OptionRow> options;
        QVector<ValueBox> values;
        QVector<Instruction> instructions;
        QVector<FlagSet> flags;
    };

    // What the rows need of their page: writes through the page base, the data set's values.
    class Parameters
    {
    public:
        virtual ~Parameters();
        virtual void writeValues(const QList<QPair<quint16, qint32>> &values) = 0;
        virtual void readValue(quint16 id, qint32 &current, qint32 &stored) const = 0;
    };

    // The range tool tip ("Value: %1 - %2 (default: %3)") is translated in the page's context.
    SetupRows(QWidget *page, Parameters *parameters, const char *context, const char *rangeToolTip);
    ~SetupRows();

    // Binds every row of the table to the widget of its name under the page.
    void bind(const Table &table);

    // True when a row shows the id.
    bool showEntry(const ZVDataEntry &entry);
    bool showDefinition(const ZVDataEntry &entry);
    // The range tool tips again, in the current language.
    void retranslate();

private:
    Q_DISABLE_COPY(SetupRows)
    QScopedPointer<SetupRowsPrivate> d;
};

#endif // SETUPROWS_H
