/*
 * Private state of SetupRows. Each kind of table row has a bound copy in which widget names are
 * replaced by resolved pointers, held in a vector. Per-id hashes give the indexes of the rows that
 * read each parameter, so one record refreshes every row that uses its id. Rows are only ever
 * appended, so the indexes captured by the connected lambdas stay valid.
 */
#ifndef SETUPROWS_P_H
#define SETUPROWS_P_H

#include "setuprows.h"

#include <QHash>
#include <QPointer>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QSpinBox;

class SetupRowsPrivate
{
public:
    struct BoundCell
    {
        // Never null for a stored row: bindOptionRow drops rows whose frames are missing.
        QFrame *frame;
        QVector<int> values;
        bool tintsContents;
    };
    struct BoundOptionRow
    {
        QVector<quint16> ids;
        QVector<QByteArray> properties;
        // Never null for a stored row. Its buttonClicked signal drives writeOption.
        QButtonGroup *group;
        QVector<BoundCell> cells;
        QVector<quint16> followers;
    };
    struct BoundValueBox
    {
        quint16 id;
        QSpinBox *spinBox;
        // Divides values on the way to the box and multiplies them on the way back.
        int scale;
        QVector<quint16> followers;
        // Null when the box was given no bar name.
        QProgressBar *bar;
        // The last definition's range, for the tool tip after a language change.
        bool defined = false;
        int minimum = 0;
        int maximum = 0;
        int defaultValue = 0;
    };
    struct BoundInstruction
    {
        QVector<quint16> ids;
        // Never null for a stored instruction.
        QLabel *label;
    };
    struct BoundFlag
    {
        // Never null for a stored set, since bindFlagSet drops a set with any missing box.
        QCheckBox *checkBox;
        qint32 bit;
    };
    struct BoundFlagSet
    {
        quint16 id;
        QVector<BoundFlag> flags;
        // When true, writeFlags starts from the current value so that bits outside the set are
        // kept.
        bool keepsOtherBits;
    };

    template<class T>
    T *widget(const QString &name) const;

    void bindOptionRow(const SetupRows::OptionRow &row);
    void bindValueBox(const SetupRows::ValueBox &box);
    void bindFlagSet(const SetupRows::FlagSet &set);

    void writeOption(const BoundOptionRow &row, QAbstractButton *button);
    void writeFlags(const BoundFlagSet &set);

    void showOptionRow(const BoundOptionRow &row, const ZVDataEntry &entry);
    void showValueBox(const BoundValueBox &box, const ZVDataEntry &entry);
    void defineValueBox(BoundValueBox &box, const ZVDataEntry &entry);
    void showRangeToolTip(const BoundValueBox &box);
    void showInstruction(const BoundInstruction &row, const ZVDataEntry &entry);
    void showFlagSet(const BoundFlagSet &set, const ZVDataEntry &entry);

    // The current and stored value of an id, from the record itself where it is the one.
    void readValue(quint16 id, const ZVDataEntry &entry, qint32 &current, qint32 &stored) const;

    void write(const QList<QPair<quint16, qint32>> &changes);

    QWidget *page = nullptr;
    SetupRows::Parameters *parameters = nullptr;
    const char *context = nullptr;
    const char *rangeToolTip = nullptr;
    // While a record is shown, the controls' own notifications write nothing.
    bool showing = false;

    QVector<BoundOptionRow> options;
    QVector<BoundValueBox> values;
    QVector<BoundInstruction> instructions;
    QVector<BoundFlagSet> flags;
    // Indexes into the lists above, by the ids that reach them.
    QHash<quint16, QVector<int>> optionsById;
    QHash<quint16, QVector<int>> valuesById;
    QHash<quint16, QVector<int>> instructionsById;
    QHash<quint16, QVector<int>> flagsById;
};

#endif // SETUPROWS_P_H
