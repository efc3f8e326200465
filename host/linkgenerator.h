#ifndef LINKGENERATOR_H
#define LINKGENERATOR_H

#include <QObject>
#include <QScopedPointer>

class LinkGeneratorPrivate;

// Builds the addresses of the link server: the version query and the pages
// the browser opens. The server's base address is the host setting
// "linkServer/baseAddress", by default the maker's server.
class LinkGenerator : public QObject
{
    Q_OBJECT

public:
    enum OperatingSystem { Windows = 1, MacOS = 2, Linux = 3 };
    Q_ENUM(OperatingSystem)
    enum Target { NewsFeed = 0, LatestRotavisDownload = 1, CabloDriver = 2, Wiki = 3 };
    Q_ENUM(Target)

    static const char DefaultBaseAddress[];

    // The process-wide generator, made on first use and never destroyed.
    static LinkGenerator *instance();

    int operatingSystem() const;
    void setOperatingSystem(int code);

    QString link(Target target, bool redirect) const;
    // An anchor to link(target, redirect) with the target's title.
    QString htmlLink(Target target, bool redirect) const;

    // True for an absolute http or https address: the only kind the program
    // hands to the browser when it comes from the network.
    static bool isWebAddress(const QString &address);

private:
    LinkGenerator();
    ~LinkGenerator() override;

    Q_DECLARE_PRIVATE(LinkGenerator)
    QScopedPointer<LinkGeneratorPrivate> d_ptr;
};

#endif // LINKGENERATOR_H
