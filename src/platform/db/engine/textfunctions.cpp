/*
 * Registers `upper` and `like` with a connection as C callbacks. SQLite calls them through
 * callFromSqlite, and they read their arguments as UTF-8 views through textOf. What outlives a
 * call, the case table and the compiled pattern, belongs to SQLite, which frees it through
 * destroy.
 */
#include "textfunctions.h"

#include "likepattern.h"
#include "windows1252.h"

namespace ads {
namespace {

std::string_view textOf(sqlite3_value* value)
{
    // The text must be fetched before the length, because fetching may convert the value and so
    // change its size. An SQL null gives an empty view.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {bytes, size_t(sqlite3_value_bytes(value))};
}

template <class Type>
void destroy(void* object)
{
    delete static_cast<Type*>(object);
}

void upper(sqlite3_context* context, sqlite3_value** arguments)
{
    const auto& cases = *static_cast<const CaseTable*>(sqlite3_user_data(context));
    const std::string_view bytes = textOf(arguments[0]);
    QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    for (QChar& character : text) {
        // Characters outside Windows-1252 have no code and pass unchanged.
        if (const std::optional<uchar> code = windows1252::encode(character))
            character = windows1252::decode(cases.upper(*code));
    }
    const QByteArray result = text.toUtf8();
    sqlite3_result_text(context, result.constData(), int(result.size()), SQLITE_TRANSIENT);
}

void like(sqlite3_context* context, sqlite3_value** arguments)
{
    // SQLite keeps the compiled pattern from row to row, but may also free it as soon as it is handed over.
    auto* kept = static_cast<LikePattern*>(sqlite3_get_auxdata(context, 0));
    // SQL's "x like y" arrives as like(y, x), so the pattern is argument 0.
    auto* pattern = kept ? kept : new LikePattern(textOf(arguments[0]));
    sqlite3_result_int(context, pattern->matches(textOf(arguments[1])));
    if (!kept)
        sqlite3_set_auxdata(context, 0, pattern, destroy<LikePattern>);
}

/// No exception may travel through SQLite, which is C.
template <auto function>
void callFromSqlite(sqlite3_context* context, int /*count*/, sqlite3_value** arguments)
{
    try {
        function(context, arguments);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

} // namespace

void installTextFunctions(const sqlite::Database& database, const CaseTable& cases)
{
    // SQLite accepts only deterministic functions in an index, and tablewriter.cpp builds one on
    // `upper`.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // SQLite gets its own copy of the table and destroys it even when the registration fails.
    database.check(sqlite3_create_function_v2(database.handle(), "upper", 1, flags, new CaseTable(cases),
                                              callFromSqlite<upper>, nullptr, nullptr, destroy<CaseTable>));
    database.check(
        sqlite3_create_function(database.handle(), "like", 2, flags, nullptr, callFromSqlite<like>, nullptr, nullptr));
}

} // namespace ads
