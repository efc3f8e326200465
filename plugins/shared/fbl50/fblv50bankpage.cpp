/*
 * Holds what every FBL 5.0 bank page shares. bindSpinBox records controls under bank-1 ids, and
 * the entry slots find them by removing the bank's offset from the incoming id. Edits in a spin
 * box are written back under the bank's id. The loaded flag, set in showEvent and cleared by
 * forgetLoaded, decides whether a show reads the parameters again.
 */
#include "fblv50bankpage.h"
#include "fblv50unit.h"

#include "fblv50bankpage_p.h"

#include <zvdevice.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>

namespace {
using FBLv50Unit::BankIdOffset;
} // namespace

QString FBLv50BankPagePrivate::translated(const char *text) const
{
    return QCoreApplication::translate(texts.context, text);
}

// The control of a bank-1 id for the bank's own id; none for any other id.
const FBLv50BankPagePrivate::ValueControl *FBLv50BankPagePrivate::control(
        const ZVDataEntry &entry) const
{
    // Example: bank 2 and the header's offset of 1000 turn id 3005 into key 1005; a smaller id
    // wraps around in quint16 and finds no key.
    const auto found = controls.constFind(quint16(entry.id() - bank * BankIdOffset));
    return found == controls.cend() ? nullptr : &found.value();
}

void FBLv50BankPagePrivate::showHeader()
{
    // bank counts from 0, so the user sees bank + 1.
    header->setText(translated(texts.header).arg(bank + 1));
}

FBLv50BankPage::FBLv50BankPage(FBLv50BankPagePrivate &dd, ZVDevice *device,
                               ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{ }

FBLv50BankPage::~FBLv50BankPage() = default;

int FBLv50BankPage::bank() const
{
    return d_func()->bank;
}

void FBLv50BankPage::bindFrame(QLabel *header, QLabel *back)
{
    Q_D(FBLv50BankPage);
    d->header = header;
    d->showHeader();
    connect(back, &QLabel::linkActivated, this, &FBLv50BankPage::leave);
}

void FBLv50BankPage::bindSpinBox(quint16 bank1Id, QSpinBox *spinBox, QProgressBar *bar)
{
    d_func()->controls.insert(bank1Id, {spinBox, bar});
    // Each change is written under the bank's id, not under the bank-1 id that keys the map.
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this, bank1Id](int value) { setValue(bankId(bank1Id), value); });
}

quint16 FBLv50BankPage::bankId(quint16 bank1Id) const
{
    return quint16(bank1Id + d_func()->bank * BankIdOffset);
}

bool FBLv50BankPage::forgetLoaded()
{
    Q_D(FBLv50BankPage);
    const bool wasLoaded = d->loaded;
    d->loaded = false;
    return wasLoaded;
}

void FBLv50BankPage::readParameterPresets(std::initializer_list<quint8> points)
{
    for (const quint8 point : points)
        reloadPreset(FBLv50Unit::ParameterMenu, point);
}

void FBLv50BankPage::leave()
{
    // Without a parent view the link does nothing.
    if (ZVDeviceView *parent = parentView())
        parent->switchSubview(0);
}

void FBLv50BankPage::showEvent(QShowEvent *event)
{
    Q_D(FBLv50BankPage);
    // The base class handles the show first; the read follows only on the first show since the
    // page was built or forgotten.
    ZVDeviceView::showEvent(event);
    if (d->loaded)
        return;
    // Set first: the read lets events run, and a show among them reads nothing more.
    d->loaded = true;
    readParameters();
}

void FBLv50BankPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->showHeader();
    ZVDeviceView::changeEvent(event);
}

void FBLv50BankPage::entryDefinitionChanged(const ZVDataEntry &entry)
{
    Q_D(FBLv50BankPage);
    const FBLv50BankPagePrivate::ValueControl *control = d->control(entry);
    if (!control)
        return;
    ShowingDeviceValues showing(this);
    control->spinBox->setRange(entry.min(), entry.max());
    // The spin box shows the default until entryChanged brings the entry's value.
    control->spinBox->setValue(entry.def());
    control->spinBox->setToolTip(
            d->translated(d->texts.rangeTip).arg(entry.min()).arg(entry.max()).arg(entry.def()));
    if (control->bar) {
        control->bar->setRange(entry.min(), entry.max());
        // A range around the bar's "no value" would show it as a value: the bar stays empty.
        control->bar->reset();
    }
}

void FBLv50BankPage::entryChanged(const ZVDataEntry &entry)
{
    Q_D(FBLv50BankPage);
    const FBLv50BankPagePrivate::ValueControl *control = d->control(entry);
    if (!control)
        return;
    ShowingDeviceValues showing(this);
    control->spinBox->setValue(entry.value(ZVDataEntry::CurrentValue));
    // The highlight follows isModified, and is cleared when the entry reports no change.
    setHighlighted(control->spinBox, entry.isModified());
}
