#ifndef GALLERYAPPLICATION_H
#define GALLERYAPPLICATION_H

#include "preferences.h"

#include <QApplication>

// The application of a screenshot gallery, set up as the program sets itself
// up: a home folder of its own, one point of text one pixel, the embedded
// fonts, and with "--language CODE" the host's catalogues of that language
// (German: "de"), through the host's translator prefixes.
class GalleryApplication : public QApplication
{
public:
    GalleryApplication(int &argc, char **argv);

    // The arguments after the program name, without the language option.
    QStringList positionalArguments() const { return m_positional; }

private:
    Preferences m_preferences;
    QStringList m_positional;
};

#endif // GALLERYAPPLICATION_H
