#include "reference/TopicLookup.h"

#include "reference/DataControl.h"
#include "reference/Sources.h"

namespace reference {

QString openSource(DataControl &control, const SourceDefinition &source, const QString &path)
{
    control.Connect = QStringLiteral("Access");
    control.DatabaseName = source.databaseName;
    control.RecordSource = source.recordSource;
    control.Caption = source.caption;
    control.setObjectName(source.caption);
    if (!control.open(path))
        return control.error();
    if (!control.Recordset()->setIndex(source.indexName)) {
        control.close();
        return QStringLiteral("the file %1 has no index \"%2\"").arg(path, source.indexName);
    }
    return {};
}

void lookUpTopic(DataControl &control, const SourceDefinition &source, const QString &key)
{
    reference::Recordset *recordset = control.Recordset();
    if (!recordset)
        return;
    recordset->setIndex(source.indexName);
    recordset->Seek(QStringLiteral("="), key);
    if (recordset->NoMatch())
        recordset->MoveFirst();
}

} // namespace reference
