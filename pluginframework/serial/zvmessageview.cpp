#include "zvmessageview.h"

#include "zvmessageview_p.h"

ZVMessageViewPrivate::ZVMessageViewPrivate(ZVMessageView::Type type)
    : type(type)
{ }

ZVMessageView::ZVMessageView(ZVDevice *device, Type type, ZVDeviceView *parentView)
    : ZVDeviceView(*new ZVMessageViewPrivate(type), device, parentView)
{
    Q_D(ZVMessageView);
    d->form.setupUi(this);
}

ZVMessageView::~ZVMessageView() = default;

ZVMessageView::Type ZVMessageView::type() const
{
    return d_func()->type;
}
void ZVMessageView::setHeader(const QString &)
{ }
void ZVMessageView::setCurrentTask(const QString &)
{ }
void ZVMessageView::setDescription(const QString &)
{ }
void ZVMessageView::resetProgress()
{ }
void ZVMessageView::setMin(int)
{ }
void ZVMessageView::setMax(int)
{ }
void ZVMessageView::setProgress(int)
{ }
void ZVMessageView::changeEvent(QEvent *event)
{
    ZVDeviceView::changeEvent(event);
}
