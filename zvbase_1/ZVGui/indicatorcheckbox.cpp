#include "indicatorcheckbox.h"

#include <QMouseEvent>

IndicatorCheckBox::IndicatorCheckBox(QWidget *parent)
    : QCheckBox(parent)
{ }

void IndicatorCheckBox::click()
{
    setChecked(!isChecked());
}

void IndicatorCheckBox::toggle()
{
    setChecked(!isChecked());
}

void IndicatorCheckBox::setChecked(bool checked)
{
    QCheckBox::setChecked(checked);
    update();
}

// A button that cannot be checked keeps its state; the press is still taken.
void IndicatorCheckBox::mousePressEvent(QMouseEvent *event)
{
    if (isCheckable())
        setChecked(!isChecked());
    event->accept();
}
