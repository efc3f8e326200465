/*
 * Private state of a bank page. It holds the bank and texts fixed at construction, the loaded
 * flag, the header label and the map keyed by bank-1 ids that both entry slots search through
 * control().
 */
#ifndef FBLV50BANKPAGE_P_H
#define FBLV50BANKPAGE_P_H

#include "fblv50bankpage.h"

#include <zvdeviceview_p.h>

#include <QMap>

class FBLv50BankPagePrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(FBLv50BankPage)

public:
    FBLv50BankPagePrivate(int bank, const FBLv50BankPage::Texts &texts)
        : bank(bank)
        , texts(texts)
    { }

    struct ValueControl
    {
        QSpinBox *spinBox;
        QProgressBar *bar;
    };

    QString translated(const char *text) const;
    const ValueControl *control(const ZVDataEntry &entry) const;
    void showHeader();

    const int bank;
    const FBLv50BankPage::Texts texts;
    bool loaded = false;
    QLabel *header = nullptr;
    QMap<quint16, ValueControl> controls; // by bank-1 id
};

#endif // FBLV50BANKPAGE_P_H
