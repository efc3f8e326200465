/*
 * Edits a unit's name and picture on a copy of its settings store. Each show reloads the copy and
 * refills the name, the preview, both thumbnails and the checked option. Option clicks and loaded
 * files change only the copy and the preview. Save writes the name into the copy, hands the whole
 * copy back and leaves the page. The back link leaves without handing it back, so the next show
 * drops those edits.
 */
#include "personalizeview.h"

#include "devicepicture.h"
#include "personalizeview_p.h"

#include <rotavisdevicescope.h>
#include <zvdevice.h>
#include <zvdeviceprompts.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

using namespace DevicePicture;

namespace {
// The option buttons carry the value of "useCustomDeviceImage" they stand for.
const char OptionProperty[] = "useCustomDeviceImage";
} // namespace

QString PersonalizeViewPrivate::translated(const char *text) const
{
    // Family texts are untranslated source strings, looked up in the family's own translation
    // context.
    return QCoreApplication::translate(family.context, text);
}

void PersonalizeViewPrivate::showPreview()
{
    // The preview follows the flag in the copy, so it shows an unsaved choice.
    showScaled(widgets.preview, shownPicture(config, family.defaultImage));
}

bool PersonalizeViewPrivate::takeImageFile(const QString &path)
{
    Q_Q(PersonalizeView);
    QByteArray bytes;
    // CannotOpen returns false without a prompt; the other refusals tell the user. The size
    // message gets the cap in whole megabytes: 4 * 1024 * 1024 bytes divided by 1024 * 1024 gives
    // 4.
    switch (readCustomImage(path, &bytes)) {
    case ReadResult::Read:
        config.setValue(QLatin1String(CustomImageDataKey), bytes);
        return true;
    case ReadResult::CannotOpen:
        break;
    case ReadResult::TooLarge:
        ZVDevicePrompts::instance()->tellFailure(
                q, translated(family.imageRefusedTitle),
                translated(family.imageTooLarge).arg(MaximumCustomImageBytes / (1024 * 1024)));
        break;
    case ReadResult::NotAnImage:
        ZVDevicePrompts::instance()->tellFailure(q, translated(family.imageRefusedTitle),
                                                 translated(family.imageNotAPicture));
        break;
    }
    return false;
}

PersonalizeView::PersonalizeView(PersonalizeViewPrivate &dd, ZVDevice *device,
                                 ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{
    // The copy is also taken here, so the private class holds a store before the first show.
    d_func()->config = deviceConfig();
}

PersonalizeView::~PersonalizeView() = default;

void PersonalizeView::bindWidgets(const Widgets &widgets)
{
    d_func()->widgets = widgets;
}

void PersonalizeView::showEvent(QShowEvent *event)
{
    Q_D(PersonalizeView);
    ZVDeviceView::showEvent(event);
    // Reloading on every show discards edits left unsaved by the back link.
    d->config = deviceConfig();
    d->showPreview();
    d->widgets.name->setText(d->config.value(QLatin1String(NameKey)).toString());
    showScaled(d->widgets.defaultThumbnail, QPixmap(d->family.defaultImage));
    showScaled(d->widgets.customThumbnail, customPicture(d->config));
    const bool useCustom = d->config.value(QLatin1String(UseCustomImageKey)).toBool();
    const auto options = d->widgets.choice->buttons();
    // A missing flag reads as false, so the option carrying false is checked.
    for (QAbstractButton *option : options) {
        if (option->property(OptionProperty).toBool() == useCustom)
            option->setChecked(true);
    }
}

void PersonalizeView::on_lblBack_linkActivated(const QString &)
{
    restoreView();
}

void PersonalizeView::on_btnSaveChanges_clicked()
{
    Q_D(PersonalizeView);
    // The name is read from the edit only here, so typing changes nothing until saving.
    d->config.setValue(QLatin1String(NameKey), d->widgets.name->text());
    setConfig(d->config);
    restoreView();
}

void PersonalizeView::on_btnGrpDeviceImage_buttonClicked(QAbstractButton *button)
{
    Q_D(PersonalizeView);
    // Only the copy and the preview change; nothing reaches the device before saving.
    d->config.setValue(QLatin1String(UseCustomImageKey), button->property(OptionProperty).toBool());
    d->showPreview();
}

void PersonalizeView::on_btnImageLoadFromFile_clicked()
{
    Q_D(PersonalizeView);
    // The scope reports whether the device was ejected while the modal dialog or a failure prompt
    // ran; if it was, the method returns without touching the page.
    const RotavisDeviceScope scope(device());
    const QString path = ZVDevicePrompts::instance()->openFileName(
            this, d->translated(d->family.fileDialogTitle), QString());
    if (scope.ejected() || path.isEmpty())
        return;
    // Only a picture that was taken selects it: a refused file must not turn the choice into
    // an empty or an older custom picture.
    const bool taken = d->takeImageFile(path);
    if (scope.ejected() || !taken)
        return;
    // click() emits the button's clicked signals, so the group's slot sets the flag in the copy
    // and refreshes the preview.
    d->widgets.customOption->click();
}
