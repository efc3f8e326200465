#ifndef EASYSETUPVIEW_H
#define EASYSETUPVIEW_H

#include "gearratiorow.h"
#include "setuprows.h"

#include <zvdeviceview.h>

class EasySetupViewPrivate;
class PersonalizeView;

// The setup page of a unit of the FBL 3.2-4.2 parameter set: the device overview,
// the menu tabs as rows of options, the governor and attitude-control enabling, restore
// points, the update from a file and the hidden RnD tab. The generation's page builds its
// form into itself and binds it with its rows; texts are translated in its context.
class EasySetupView : public ZVDeviceView, private SetupRows::Parameters
{
    Q_OBJECT

public:
    struct Texts
    {
        const char *context;
        const char *governor;          // "Governor"; none: never listed
        const char *attitudeControl;   // "AttitudeControl"
        const char *srxlCompatibility; // "KM900 SRXL compatibility"; none: never listed
        const char *valueRange;        // "Value: %1 - %2 (default: %3)"
        GearRatioRow::Texts gearRatio;
    };
    // A widget enabled in some attitude-control modes only.
    struct ModeEnabled
    {
        QString widget;
        QVector<int> modes;
    };
    // A link label that opens a sub-view of the main view.
    struct SubviewLink
    {
        QString label;
        int subview;
    };
    // Which command set restarts the unit from the RnD tab; None: the buttons do nothing.
    enum class ResetCommands { Generation3, Generation4, None };
    struct Layout
    {
        SetupRows::Table rows;
        // None on a form without a governor.
        GearRatioRow::Widgets gearRatio;
        // Enabled while the receiver is a single-line one (the governor's setup row).
        QStringList receiverWidgets;
        // Enabled while the governor is installed, or a governor type and receiver are set.
        QStringList governorWidgets;
        QVector<ModeEnabled> attitudeWidgets;
        // The custom pages the links open; by default the FBL 3.2-4.2 swash-plate mixer,
        // control-behaviour and ZizeZod pages.
        QVector<SubviewLink> subviewLinks = defaultSubviewLinks();
        // The last id a reload of every record reads.
        quint16 lastId;
        ResetCommands resetCommands = ResetCommands::Generation4;
        // The governor needs a single-line receiver as well as a governor type; otherwise
        // the governor type alone decides.
        bool governorNeedsReceiver = false;
        // " beta" after the version of a beta firmware.
        bool marksBetaFirmware = false;
        // The RnD table in set column widths, its unnamed parameters hidden on a tab change;
        // otherwise its columns fit their contents.
        bool namedParametersOnly = false;
        // A new restore point fits the list's columns to their contents again.
        bool resizesRestorePointColumns = true;
        // The RnD tab's "Reload" reads every record again; otherwise it does nothing. A
        // form without the button has nothing to connect.
        bool reloadsParameters = true;
    };
    enum ParameterId : quint16 {
        ReceiverId = 167,
        GovernorTypeId = 247,
        GearRatioModeId = 249,
        AttitudeModeId = 265,
        CustomGearRatioId = 270,
    };
    ~EasySetupView() override;

    static QVector<SubviewLink> defaultSubviewLinks();

protected:
    EasySetupView(EasySetupViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // After the form is built: takes the personalisation page, binds the frame and the rows,
    // and shows the unit's identity.
    void bindPage(PersonalizeView *personalizeView, const Layout &layout);
    // Sets the form's texts again.
    virtual void retranslateForm() = 0;
    // A record for the generation's own widgets, shown under the page's showing guard.
    virtual void showGenerationEntry(const ZVDataEntry &entry);
    // A language change sets the form's texts, then the unit's texts and ranges again.
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;
    void entryPendingChanged(const ZVDataEntry &entry) override;
    void setGovernorEnabled(bool enabled);
    void setAttitudeParamsEnabled(int mode);

private slots:
    void on_lblCustomizeDevice_linkActivated(const QString &link);
    void on_btnBackupRestoreCreateRestorepoint_clicked();
    void on_btnUpdateFirmwareUpdateFromFile_clicked();
    void on_btnRnDResetToApplication_clicked();
    void on_btnRnDResetToBootloader_clicked();
    void on_btnRnDResetToApplicationWithFactoryDefaults_clicked();
    // Connected by the page to the form's reload button where it has one.
    void reloadParameters();
    void on_tabWidget_currentChanged(int index);

private:
    void writeValues(const QList<QPair<quint16, qint32>> &values) override;
    void readValue(quint16 id, qint32 &current, qint32 &stored) const override;

    Q_DECLARE_PRIVATE(EasySetupView)
};

#endif // EASYSETUPVIEW_H
