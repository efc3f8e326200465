#ifndef SUBVIEWMAINVIEW_H
#define SUBVIEWMAINVIEW_H

#include <zvdeviceview.h>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QScrollArea;
class SubviewMainViewPrivate;

// A device's main view: one of its sub-views at a time in a scroll area, and the
// pending-changes bar with autostore, save and undo. The generation's view creates the
// sub-views (it owns them), builds its form and binds the bar's widgets.
class SubviewMainView : public ZVDeviceView
{
    Q_OBJECT

public:
    ~SubviewMainView() override;

    ZVDeviceView *subview(int index) const;
    ZVDeviceView *shownSubview() const;

public slots:
    // Index 0 is the setup page; an index outside the sub-views logs and shows that. An
    // index whose page is still to come shows nothing.
    void switchSubview(int subviewIndex = 0) override;

protected:
    // The private class holds the debug text, which names the generation's view.
    SubviewMainView(SubviewMainViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView,
                    int subviewCount);

    // Takes ownership of the page at an index below the count.
    void setSubview(int index, ZVDeviceView *view);
    // The pending-changes bar: the count, autostore, save and undo.
    struct PendingBar
    {
        QLabel *pendingCount = nullptr;
        QCheckBox *autostore = nullptr;
        QAbstractButton *save = nullptr;
        QAbstractButton *undo = nullptr;
    };
    // The form's placeholder page in the display is released at the first switch. A view
    // that stores every change automatically has no bar.
    void bindWidgets(QScrollArea *display, const PendingBar &bar);
    void bindWidgets(QScrollArea *display);
    void showEvent(QShowEvent *event) override;
    // Kept in the device's settings store; switching it on writes what is pending.
    void setAutostore(bool autostore);

protected slots:
    void pendingEntryCountChanged(int count) override;

private:
    Q_DECLARE_PRIVATE(SubviewMainView)
};

#endif // SUBVIEWMAINVIEW_H
