#ifndef WIDGETTESTCASE_H
#define WIDGETTESTCASE_H

#include <QObject>
#include <QPointer>
#include <QWidget>

// Base of the offscreen widget tests: every run gets a home folder of its
// own, and the children of the widget under test are found by the object
// names their forms give them.
class WidgetTestCase : public QObject
{
public:
    // QTEST_MAIN runs it before the application object exists.
    static void initMain();

protected:
    // The widget whose children child() finds; the test owns it.
    void setTestedWidget(QWidget *widget) { m_tested = widget; }

    template<class T>
    T *child(const char *name) const
    {
        return m_tested ? m_tested->findChild<T *>(QLatin1String(name)) : nullptr;
    }

private:
    QPointer<QWidget> m_tested;
};

#endif // WIDGETTESTCASE_H
