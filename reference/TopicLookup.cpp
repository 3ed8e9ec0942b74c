#include "reference/TopicLookup.h"

#include "reference/DataControl.h"
#include "reference/Sources.h"

namespace reference {

QString openSource(DataControl &control, const SourceDefinition &source, const QString &path,
                   DataControl::DamageCheck check)
{
    control.Connect = QStringLiteral("Access");
    control.DatabaseName = source.databaseName;
    control.RecordSource = source.recordSource;
    control.Caption = source.caption;
    control.setObjectName(source.caption);
    if (!control.open(path, check))
        return control.error();
    if (!control.Recordset()->setIndex(source.indexName)) {
        control.close();
        return QStringLiteral("the file %1 has no index \"%2\"").arg(path, source.indexName);
    }
    if (!control.Recordset()->hasField(source.dataField)) {
        control.close();
        return QStringLiteral("the file %1 has no field \"%2\"").arg(path, source.dataField);
    }
    return {};
}

QString lookUpTopic(DataControl &control, const SourceDefinition &source, const QString &key)
{
    reference::Recordset *recordset = control.Recordset();
    if (!recordset)
        return {};
    if (recordset->setIndex(source.indexName)) {
        recordset->Seek(QStringLiteral("="), key);
        if (recordset->NoMatch() && !recordset->readFailed())
            recordset->MoveFirst();
        if (!recordset->readFailed())
            return {};
    }
    // Damage that the check at opening could not see: the view must not go on showing a
    // record that the lookup could not replace, so the source closes and its view empties.
    const QString problem = QStringLiteral("the file for %1 is damaged (%2)")
                                .arg(source.description, recordset->error());
    control.close();
    return problem;
}

} // namespace reference
