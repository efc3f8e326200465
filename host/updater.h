#ifndef UPDATER_H
#define UPDATER_H

#include <QObject>

class QWidget;

// Asks the link server for the newest program version. Every query stands
// alone and blocks its caller in a nested event loop, at most for the
// transfer time-out.
class Updater : public QObject
{
    Q_OBJECT

public:
    // Runs one query at once; nothing is connected yet, so its result goes nowhere.
    explicit Updater(QObject *parent = nullptr);

    // One query; true when the server's answer was usable, and then the
    // out-parameters hold it. A link that is not an absolute http or https
    // address is given as empty.
    static bool fetchLatestVersion(int &major, int &minor, int &patch, QString &link,
                                   QString &errorMessage);
    // True when a query succeeds and names a version newer than the program's.
    static bool isUpdateAvailable();

    // How long a query may take before it counts as offline (10 s by default).
    static int transferTimeout();
    static void setTransferTimeout(int milliseconds);

    void showDialog(QWidget *parent);

public slots:
    void refresh();

signals:
    void connectionStateChanged(int state);
    void versionChanged(int major, int minor, int patch);
    void linkChanged(const QString &link);
    void errorMessageChanged(const QString &errorMessage);
};

#endif // UPDATER_H
