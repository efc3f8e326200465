/*
 * Start-up helpers for the host: registering resources, setting the font DPI, loading the embedded
 * fonts and listing the translation prefixes.
 */
#include "hostresources.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {
const char FontFolder[] = ":/Rotavis/Resources/Fonts/Myriad Pro/";
// The families the forms name, all served by the embedded font.
const char *const FormFamilies[] = {"Myriad Pro", "MS Shell Dlg 2"};
} // namespace

void initHostResources()
{
    Q_INIT_RESOURCE(rotavis);
    Q_INIT_RESOURCE(rotavis_generated);
}

void useLayoutFontDpi()
{
    // A value the user has already set is left unchanged.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}

void registerEmbeddedFonts()
{
    const QDir folder{QLatin1String(FontFolder)};
    QString family;
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        // The family is taken from the first file that registers; files after it are still
        // registered.
        if (id >= 0 && family.isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    // If no file registered, no substitution is made and the forms keep their named families.
    if (family.isEmpty())
        return;
    for (const char *formFamily : FormFamilies)
        QFont::insertSubstitution(QLatin1String(formFamily), family);
}

QStringList hostTranslatorFilePrefixes()
{
    return {QStringLiteral(":/Rotavis/translations/qtbase_"),
            QStringLiteral(":/Rotavis/translations/rotavis_"),
            QStringLiteral(":/Rotavis/translations/zvgui_"),
            QStringLiteral(":/Rotavis/translations/dknetclient_")};
}
