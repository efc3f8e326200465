#ifndef PAGEFACTORY_H
#define PAGEFACTORY_H

#include <zvdeviceview.h>

#include <QMetaType>

#include <functional>

// Makes one of a family's pages for a device, so that a data-driven test runs on each page.
using PageFactory = std::function<ZVDeviceView *(ZVDevice *)>;
Q_DECLARE_METATYPE(PageFactory)

template<class Page>
PageFactory factory()
{
    return [](ZVDevice *device) {
        return new Page(device, nullptr);
    };
}

#endif // PAGEFACTORY_H
