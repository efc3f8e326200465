#ifndef PERSONALIZEVIEW_H
#define PERSONALIZEVIEW_H

#include <zvdeviceview.h>

class PersonalizeViewPrivate;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;

// The personalisation page of a family: the unit's name and picture, edited on a copy of
// the device's settings store that only "Save Changes" hands back. The family's page
// builds its form and binds its widgets; texts are translated in its context.
class PersonalizeView : public ZVDeviceView
{
    Q_OBJECT

public:
    struct Family
    {
        const char *context;
        const char *fileDialogTitle;
        const char *imageRefusedTitle;
        const char *imageTooLarge;
        const char *imageNotAPicture;
        QString defaultImage;
    };
    struct Widgets
    {
        QLabel *preview;
        QLineEdit *name;
        QLabel *defaultThumbnail;
        QLabel *customThumbnail;
        QButtonGroup *choice;
        QAbstractButton *customOption;
    };

    ~PersonalizeView() override;

protected:
    // The family page's private class derives from this one's.
    PersonalizeView(PersonalizeViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    void bindWidgets(const Widgets &widgets);
    // Binds a family form with the usual object names; the form's cloud synchronisation rows,
    // which no family offers, are hidden.
    template<class Form>
    void bindForm(Form &form)
    {
        form.lblDknCloudHeader->hide();
        form.lblDknCloudDesc->hide();
        form.chkDknCloud->hide();
        bindWidgets({form.lblDeviceImage, form.edtDeviceName, form.lblDeviceImageTyrlin,
                     form.lblDeviceImageCustom, form.btnGrpDeviceImage, form.rbCustomImage});
    }
    void showEvent(QShowEvent *event) override;

private slots:
    void on_lblBack_linkActivated(const QString &link);
    void on_btnSaveChanges_clicked();
    void on_btnGrpDeviceImage_buttonClicked(QAbstractButton *button);
    void on_btnImageLoadFromFile_clicked();

private:
    Q_DECLARE_PRIVATE(PersonalizeView)
};

#endif // PERSONALIZEVIEW_H
