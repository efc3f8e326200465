#ifndef FBLV50BANKPAGE_H
#define FBLV50BANKPAGE_H

#include <zvdeviceview.h>

#include <initializer_list>

class FBLv50BankPagePrivate;
class QLabel;
class QProgressBar;
class QSpinBox;

// A sub-page of the FBL 5.0 main view for one parameter bank (0 to 2): its ids are the
// bank-1 ids offset by 1000 per bank, its header names the bank, it reads its parameters
// again, quietly, at its first show after it was built or left, and its back link shows the
// setup page. The family's page builds its form and passes its widgets.
class FBLv50BankPage : public ZVDeviceView
{
    Q_OBJECT

public:
    // Texts the page sets itself, translated in the family page's context.
    struct Texts
    {
        const char *context;
        const char *header;   // %1: the bank as the user counts it
        const char *rangeTip; // %1 - %2: minimum and maximum, %3: default
    };

    ~FBLv50BankPage() override;

    int bank() const;

protected:
    FBLv50BankPage(FBLv50BankPagePrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // After setupUi: the header names the bank, again after each language change; the back
    // link leaves the page.
    void bindFrame(QLabel *header, QLabel *back);
    // A spin box shows and writes the bank's id of a bank-1 id; a bar beside it takes its
    // range only.
    void bindSpinBox(quint16 bank1Id, QSpinBox *spinBox, QProgressBar *bar = nullptr);
    quint16 bankId(quint16 bank1Id) const;

    // The page was left: its next show reads again. True when it had read since.
    bool forgetLoaded();
    // Reads the page's parameters without a progress panel.
    virtual void readParameters() = 0;
    // Reads presets of the parameter menu again, so that the setup page's rows show whether
    // a preset still applies; nothing once the device is gone.
    void readParameterPresets(std::initializer_list<quint8> points);
    // The back link was used: shows the setup page.
    virtual void leave();

    void showEvent(QShowEvent *event) override;
    // The family's page retranslates its form first.
    void changeEvent(QEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;

private:
    Q_DECLARE_PRIVATE(FBLv50BankPage)
};

#endif // FBLV50BANKPAGE_H
