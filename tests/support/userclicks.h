#ifndef USERCLICKS_H
#define USERCLICKS_H

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

// Makes the tabs around the widget current, as a user opens them before touching it.
inline void showTabOf(QWidget *widget)
{
    for (QWidget *child = widget; child && child->parentWidget();
         child = child->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(child->parentWidget()->parentWidget())) {
            if (tabs->indexOf(child) >= 0)
                tabs->setCurrentWidget(child);
        }
    }
    QCoreApplication::processEvents();
}

// A mouse click on an enabled button, on its tab; false (and a warning) when there is none.
inline bool clickAsUser(QAbstractButton *button, const char *name)
{
    if (!button || !button->isEnabled()) {
        qWarning("%s is missing or disabled", name);
        return false;
    }
    showTabOf(button);
    // A radio button or check box takes the click on its indicator, at its left.
    const bool indicator = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    const QPoint at = indicator ? QPoint(qMin(6, button->width() / 2), button->height() / 2)
                                : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

#endif // USERCLICKS_H
