#ifndef RESTOREPOINTLISTWIDGET_H
#define RESTOREPOINTLISTWIDGET_H

#include "restorepoint.h"
#include "zvgui_global.h"

#include <QScopedPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QModelIndex;
class RestorePointListGuard;
class RestorePointListPrompts;
class RestorePointListWidgetPrivate;

// The backup list of the device pages: the restore points of one folder
// that belong to one profile, newest first, with a context menu to load,
// delete, export and import them.
class ZVGUI_EXPORT RestorePointListWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(RestorePoint::Profile profile READ profile WRITE setProfile)
    Q_PROPERTY(QString customStoragePath READ customStoragePath WRITE setCustomStoragePath)
    Q_PROPERTY(QString uniqueIdentifier READ uniqueIdentifier WRITE setUniqueIdentifier)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion)
    Q_PROPERTY(Columns hiddenColumns READ hiddenColumns WRITE setHiddenColumns)

public:
    enum Column {
        CreatedColumn = 1,
        ProfileColumn = 2,
        UniqueIdentifierColumn = 4,
        VersionColumn = 8,
        DescriptionColumn = 16
    };
    Q_DECLARE_FLAGS(Columns, Column)
    Q_FLAG(Columns)

    explicit RestorePointListWidget(QWidget *parent = nullptr,
                                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~RestorePointListWidget() override;

    RestorePoint::Profile profile() const;
    QString uniqueIdentifier() const;
    QString firmwareVersion() const;
    QString customStoragePath() const;
    Columns hiddenColumns() const;
    QString storagePath() const;

    // Takes ownership; nullptr brings back the message boxes, menus and file
    // dialogs of the toolkit.
    void setPrompts(RestorePointListPrompts *prompts);
    // Each question of the list holds a guard made here while it is open; none by default.
    void setPromptGuard(std::function<std::unique_ptr<RestorePointListGuard>()> makeGuard);

public slots:
    void reload(bool resizeColumnsToContents);
    void reload();
    void setProfile(RestorePoint::Profile profile);
    void setUniqueIdentifier(const QString &uniqueIdentifier);
    void setFirmwareVersion(const QString &firmwareVersion);
    void setCustomStoragePath(const QString &customStoragePath);
    void setHiddenColumns(Columns columns);
    static QString defaultStoragePath();

signals:
    void restorePointSelected(const RestorePoint &restorePoint);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_tblRestorePoints_customContextMenuRequested(const QPoint &pos);
    void on_tblRestorePoints_doubleClicked(const QModelIndex &index);
    void on_cmbFilter_currentIndexChanged(int index);

private:
    void deleteRestorePoint(RestorePoint restorePoint);
    void exportRestorePoint(const RestorePoint &restorePoint);
    void importRestorePoint();

    Q_DECLARE_PRIVATE(RestorePointListWidget)
    QScopedPointer<RestorePointListWidgetPrivate> d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RestorePointListWidget::Columns)

#endif // RESTOREPOINTLISTWIDGET_H
