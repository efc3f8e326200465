/*
 * Plain KM5x1 device view. The constructor stacks two plain-text labels, identity above the
 * parameter count, and fills them. showTexts finds each label by its object name and rewrites
 * both. It runs again on each language change and each entry definition change, so the count
 * follows the data model's rows.
 */
#include "km5x1plainview.h"

#include <zvdatamodel.h>
#include <zvdevice.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// These object names tie the constructor's labels to the lookups in showTexts; both read the same
// constants.
const char IdentityName[] = "lblIdentity";
const char ParametersName[] = "lblParameters";

} // namespace

KM5x1PlainView::KM5x1PlainView(ZVDevice *device)
    : ZVDeviceView(device, nullptr)
{
    auto *layout = new QVBoxLayout(this);
    for (const char *name : {IdentityName, ParametersName}) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        // The serial and versions come from the unit: never read as markup.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    layout->addStretch();
    showTexts();
}

void KM5x1PlainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    ZVDeviceView::changeEvent(event);
}

void KM5x1PlainView::showTexts()
{
    const ZVDevice *unit = device();
    findChild<QLabel *>(QLatin1String(IdentityName))
            ->setText(tr("Serial number %1, hardware %2, firmware %3")
                              .arg(unit->serialNumber(), unit->hardwareVersion(),
                                   unit->firmwareVersion()));
    const ZVDataModel *model = dataModel();
    findChild<QLabel *>(QLatin1String(ParametersName))
            ->setText(model ? tr("%n parameter(s)", nullptr, model->rowCount()) : QString());
}

void KM5x1PlainView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    ZVDeviceView::entryDefinitionChanged(entry);
    showTexts();
}
