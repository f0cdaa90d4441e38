/*
 * Binds the data sets to the engine. Opening one asks the shared connection for records, and the
 * first such request loads ace32.dll from ConnectPath, so later changes of that path have no
 * effect.
 */
#include "adsdata.h"

ads::Connection& TAdsConnection::engine()
{
    if (!connection_)
        connection_.reset(ads::loadEntry<ads::ClientEntry>(ConnectPath, "ace32.dll", "connectClient")(ConnectPath));
    return *connection_;
}

bool TAdsTable::locate(const QString& fields, const QVariantList& values)
{
    QStringList names;
    for (const QString& field : fields.split(';'))
        names.append(fieldByName(field).name());
    QStringList texts;
    for (const QVariant& value : values)
        texts.append(value.toString());

    // The cast holds because openRecords below takes these records from openTable, which returns a
    // Table.
    const std::optional<int> found = static_cast<ads::Table&>(records()).find(names, texts);
    if (found)
        moveTo(*found);
    return found.has_value();
}

std::unique_ptr<ads::Records> TAdsTable::openRecords()
{
    return connection_.engine().openTable(TableName, IndexName);
}

void TAdsQuery::setSql(const QString& sql)
{
    close();
    sql_ = sql;
}

std::unique_ptr<ads::Records> TAdsQuery::openRecords()
{
    return connection_.engine().query(sql_);
}
