#ifndef RECORDINGPARENT_H
#define RECORDINGPARENT_H

#include <zvdeviceview.h>

#include <QList>

// A parent view that records the sub-views a page asks for.
class RecordingParent : public ZVDeviceView
{
public:
    explicit RecordingParent(ZVDevice *device)
        : ZVDeviceView(device, nullptr)
    { }
    void switchSubview(int index) override { switches.append(index); }

    QList<int> switches;
};

#endif // RECORDINGPARENT_H
