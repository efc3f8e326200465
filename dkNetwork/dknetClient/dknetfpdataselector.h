#ifndef DKNETFPDATASELECTOR_H
#define DKNETFPDATASELECTOR_H

#include "dkn.h"
#include "dknetclient_global.h"

#include <QScopedPointer>
#include <QWidget>

class DKNetFpDataSelectorPrivate;

// The factory programming data that the online service offers for one device
// type, in a table.
class DKNETCLIENT_EXPORT DKNetFpDataSelector : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(dkn::DeviceType deviceType READ deviceType WRITE setDeviceType)
    Q_PROPERTY(dkn::ProgrammingModes programmingModes READ programmingModes WRITE setProgModes)
    Q_PROPERTY(HideColumns hiddenColumns READ hiddenColumns WRITE setHiddenColumns)

public:
    // The flag 2 to the power n hides column n.
    enum HideColumn {
        IDColumn = 1,
        DeviceTypeColumn = 2,
        DescriptionColumn = 4,
        InformationColumn = 8,
        ProgModeColumn = 16,
        CreatedColumn = 32,
        ModifiedColumn = 64,
    };
    Q_DECLARE_FLAGS(HideColumns, HideColumn)
    Q_FLAG(HideColumns)

    explicit DKNetFpDataSelector(QWidget *parent = nullptr);
    ~DKNetFpDataSelector() override;

    dkn::DeviceType deviceType() const;
    // Stored for the page; they do not filter the list.
    dkn::ProgrammingModes programmingModes() const;
    HideColumns hiddenColumns() const;

public slots:
    void setConnectionName(const QString &connectionName);
    void setDeviceType(dkn::DeviceType deviceType);
    void setProgModes(dkn::ProgrammingModes modes);
    void setHiddenColumns(DKNetFpDataSelector::HideColumns columns);

protected:
    void changeEvent(QEvent *event) override;

protected slots:
    void authenticationChanged(bool isAuthenticated);
    void refreshContent(bool resizeColumnsToContents);
    void refreshContent();

private slots:
    void on_btnRefreshContent_clicked();

private:
    Q_DECLARE_PRIVATE(DKNetFpDataSelector)
    QScopedPointer<DKNetFpDataSelectorPrivate> d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DKNetFpDataSelector::HideColumns)

#endif // DKNETFPDATASELECTOR_H
