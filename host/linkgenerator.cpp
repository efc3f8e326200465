/*
 * Builds the addresses of the host's web links: a base address from the settings (or the built-in
 * default), the target's enum key, an operating-system code and an optional redirect flag.
 * htmlLink wraps that address in an anchor with a translated title. One generator exists per
 * process and holds only the operating-system code, which starts from the build platform and can
 * be replaced.
 */
#include "linkgenerator.h"

#include "hostsettings.h"

#include <QMetaEnum>
#include <QUrl>

const char LinkGenerator::DefaultBaseAddress[] = "http://links.zorvan.example/rotavis.php";

namespace {
const char BaseAddressKey[] = "linkServer/baseAddress";

// Chosen at compile time; any platform other than Windows and macOS counts as Linux.
int platformOperatingSystem()
{
#if defined(Q_OS_WIN)
    return LinkGenerator::Windows;
#elif defined(Q_OS_MACOS)
    return LinkGenerator::MacOS;
#else
    return LinkGenerator::Linux;
#endif
}

QString targetTitle(LinkGenerator::Target target)
{
    switch (target) {
    case LinkGenerator::NewsFeed:
        return LinkGenerator::tr("Rotavis News Feed");
    case LinkGenerator::LatestRotavisDownload:
        return LinkGenerator::tr("Latest Rotavis Download");
    case LinkGenerator::CabloDriver:
        return LinkGenerator::tr("Cablo Driver Download");
    case LinkGenerator::Wiki:
        return LinkGenerator::tr("Zorvan Wiki");
    }
    // Reached only for values outside the enum, which get an empty title.
    return QString();
}
} // namespace

class LinkGeneratorPrivate
{
    Q_DECLARE_PUBLIC(LinkGenerator)

public:
    explicit LinkGeneratorPrivate(LinkGenerator *q)
        : q_ptr(q)
    { }

    LinkGenerator *const q_ptr;
    int operatingSystem = platformOperatingSystem();
};

LinkGenerator::LinkGenerator()
    : d_ptr(new LinkGeneratorPrivate(this))
{ }

LinkGenerator::~LinkGenerator() = default;

LinkGenerator *LinkGenerator::instance()
{
    // Created on first use and never deleted.
    static LinkGenerator *const generator = new LinkGenerator;
    return generator;
}

int LinkGenerator::operatingSystem() const
{
    Q_D(const LinkGenerator);
    return d->operatingSystem;
}

void LinkGenerator::setOperatingSystem(int code)
{
    Q_D(LinkGenerator);
    d->operatingSystem = code;
}

QString LinkGenerator::link(Target target, bool redirect) const
{
    // Read on every call, so a changed setting applies to the next link.
    QString address = settingValue(QLatin1String(BaseAddressKey), QLatin1String(DefaultBaseAddress))
                              .toString();
    address += QLatin1String("?target=")
            + QLatin1String(QMetaEnum::fromType<Target>().valueToKey(target));
    switch (operatingSystem()) {
    case Windows:
        address += QLatin1String("&os=win");
        break;
    case MacOS:
        address += QLatin1String("&os=mac");
        break;
    case Linux:
        address += QLatin1String("&os=linux");
        break;
    // Other codes add no os parameter. Example: Linux with redirect gives the base address
    // followed by "?target=Wiki&os=linux&redirect".
    default:
        break;
    }
    if (redirect)
        address += QLatin1String("&redirect");
    return address;
}

QString LinkGenerator::htmlLink(Target target, bool redirect) const
{
    return QStringLiteral("<a href=\"%1\">").arg(link(target, redirect)) + targetTitle(target)
            + QLatin1String("</a>");
}

bool LinkGenerator::isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty()
            && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
