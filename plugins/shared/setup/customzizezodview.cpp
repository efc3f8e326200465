/*
 * Binds the custom ZizeZod page's form with one option row for the direction and three value rows
 * for cyclic, collective and asymmetry. It then passes them, with the selection id, status label
 * and activation button, to the shared page binding.
 */
#include "customzizezodview.h"

#include "setuptable.h"

void CustomZizezodView::bindForm(const Ids &ids, QLabel *status, QAbstractButton *activate)
{
    SetupRows::Table rows;
    // The direction group's two frames store 1 (normal) or -1 (reversed) in its ValueProperty.
    rows.options
            = {SetupTable::row(ids.direction, SetupTable::ValueProperty, "btnGrpZizeZodDirection",
                               {{QStringLiteral("frmCustomZizeZodDirectionNor"), {1}},
                                {QStringLiteral("frmCustomZizeZodDirectionRev"), {-1}}})};
    // Each value row pairs its spin box with its progress bar by object name.
    rows.values = {{ids.cyclic,
                    QStringLiteral("sbCustomZizeZodCyclic"),
                    1,
                    {},
                    QStringLiteral("pbCustomZizeZodCyclic")},
                   {ids.collective,
                    QStringLiteral("sbCustomZizeZodCollective"),
                    1,
                    {},
                    QStringLiteral("pbCustomZizeZodCollective")},
                   {ids.asymmetry,
                    QStringLiteral("sbCustomZizeZodAsymmetry"),
                    1,
                    {},
                    QStringLiteral("pbCustomZizeZodAsymmetry")}};
    bindPage(ids.selection, status, activate, rows);
}
