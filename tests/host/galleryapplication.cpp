#include "galleryapplication.h"

#include "hostresources.h"
#include "testhome.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace {
// Runs before the application object exists, as the settings it makes need.
int &beforeApplication(int &argc)
{
    useOwnHomeFolder();
    QStandardPaths::setTestModeEnabled(true);
    useLayoutFontDpi();
    return argc;
}
} // namespace

GalleryApplication::GalleryApplication(int &argc, char **argv)
    : QApplication(beforeApplication(argc), argv)
{
    initHostResources();
    registerEmbeddedFonts();

    QCommandLineParser parser;
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Shows the texts in this language."),
                                      QStringLiteral("code"));
    parser.addOption(language);
    parser.process(arguments());
    m_positional = parser.positionalArguments();

    m_preferences.addTranslatorFiles(hostTranslatorFilePrefixes());
    // English, the language of the source texts, unless asked otherwise.
    m_preferences.setLanguage(parser.isSet(language) ? parser.value(language)
                                                     : QStringLiteral("en"));
}
