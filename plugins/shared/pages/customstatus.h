#ifndef CUSTOMSTATUS_H
#define CUSTOMSTATUS_H

#include <QtGlobal>

class QAbstractButton;
class QLabel;
class ZVDataEntry;

// Whether a unit uses the custom values of a menu point, whose selection value 0 chooses
// them: the status word beside the point's "Activate" button, which shows only while the
// custom values are not chosen.
class CustomStatus
{
public:
    enum State { Unknown, Inactive, Pending, Active };
    // The status words, translated in the family page's context.
    struct Texts
    {
        const char *context;
        const char *inactive;
        const char *pending;
        const char *active;
    };

    static State fromValues(qint32 stored, qint32 current);

    explicit CustomStatus(const Texts &texts);

    const Texts &texts() const { return m_texts; }
    void bind(QLabel *label, QAbstractButton *activate);
    // The selection's record; until the first one the form's texts stand.
    void show(const ZVDataEntry &selection);
    // The status word again, in the current language.
    void retranslate();

private:
    Texts m_texts;
    QLabel *m_label = nullptr;
    QAbstractButton *m_activate = nullptr;
    State m_state = Unknown;
};

#endif // CUSTOMSTATUS_H
