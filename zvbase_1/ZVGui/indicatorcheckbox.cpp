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

// The text's base line sits a third to two fifths of a line below the
// middle: one and a half lines leave room above and below it.
int IndicatorCheckBox::indicatorHeight() const
{
    const int lineHeight = fontMetrics().height();
    return lineHeight + (lineHeight + 1) / 2;
}

int IndicatorCheckBox::textAdvance() const
{
    return fontMetrics().size(Qt::TextSingleLine, text()).width();
}

int IndicatorCheckBox::textWidth() const
{
    return fontMetrics().boundingRect(text()).width();
}
