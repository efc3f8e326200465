#ifndef PERSONALIZEVIEW_P_H
#define PERSONALIZEVIEW_P_H

#include "personalizeview.h"

#include <rotavisdeviceconfig.h>
#include <zvdeviceview_p.h>

class PersonalizeViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(PersonalizeView)

public:
    explicit PersonalizeViewPrivate(const PersonalizeView::Family &family)
        : family(family)
    { }

    QString translated(const char *text) const;
    void showPreview();
    // The bytes of the chosen file go into the copy, when they are a picture of bounded size;
    // false when the file was refused or could not be read.
    bool takeImageFile(const QString &path);

    PersonalizeView::Family family;
    PersonalizeView::Widgets widgets{};
    RotavisDeviceConfig config;
};

#endif // PERSONALIZEVIEW_P_H
