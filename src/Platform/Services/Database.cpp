/*
 * Runs SQL on a SQLite database that is opened at first use, so constructing a connection touches
 * no file. Running a statement obtains the handle, which creates the folder, applies the schema
 * and replaces a damaged file; then it binds, steps and collects rows. Failures are thrown as
 * errors, and a transaction rolls back on them.
 */
#include "Platform/Services/Database.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Files/FileStore.h"

#include <sqlite3.h>

namespace Platform {

using Engine::Error;

namespace {

// Short, because saves queue behind a database that another process has locked.
constexpr int BusyMilliseconds = 1000;

// SQLITE_STATIC makes SQLite use the caller's memory without copying, so parameters must live
// until the statement is finalized, as they do within Run.
int Bind(sqlite3_stmt* statement, int index, const Connection::Parameter& parameter) {
    // A null pointer would bind NULL.
    const auto start = [](std::string_view text) { return text.empty() ? "" : text.data(); };
    if (const auto* text = std::get_if<std::string_view>(&parameter))
        return sqlite3_bind_text64(statement, index, start(*text), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* bytes = std::get_if<Connection::Bytes>(&parameter))
        return sqlite3_bind_blob64(statement, index, start(bytes->data), bytes->data.size(), SQLITE_STATIC);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter));
}

Connection::Row ReadRow(sqlite3_stmt* statement) {
    Connection::Row row(sqlite3_column_count(statement));
    for (int column = 0; Connection::Cell & cell : row) {
        // The number is read first, because asking for bytes may convert the value. An integer 42
        // yields both 42 and "42"; NULL yields 0 and empty text.
        cell.number = sqlite3_column_int64(statement, column);
        if (const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column)))
            cell.text.assign(bytes, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}

Connection::Connection(const DatabaseFolder& folder, std::string_view name, const char* schema)
    : folder(folder.path),
      path(folder.path.empty() ? ":memory:" : fmt::format("{}/{}.sqlite", folder.path, name)),
      schema(schema),
      handle(nullptr, sqlite3_close) {}

std::vector<Connection::Row> Connection::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(Handle(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int index = 0; const Parameter& parameter : parameters) {
        // SQL parameters count from 1. After a failure the rest are skipped and the status is kept
        // for the error below.
        if (status == SQLITE_OK)
            status = Bind(prepared, ++index, parameter);
    }
    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
            rows.push_back(ReadRow(prepared));
    }
    if (status != SQLITE_DONE)
        throw Error("{}: {}", path, sqlite3_errmsg(handle.get()));
    return rows;
}

void Connection::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting happens before any work is done. SQLite does not
    // nest these, so the work must not start another.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored, since SQLite may already have rolled back, and the first error is
        // the one to pass on.
        sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3* Connection::Handle() {
    if (handle)
        return handle.get();
    Engine::DiskFileSystem disk;
    if (!folder.empty())
        disk.CreateFolders(folder, Engine::IFileSystem::Access::Shared);
    int status = TryOpen();
    // Only a damaged file is replaced; a locked one is left alone and reported. The old
    // write-ahead log must not meet the new file.
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
        Engine::SetAside(disk, path);
        disk.Remove(path + "-wal");
        status = TryOpen();
    }
    if (status != SQLITE_OK)
        throw Error("Cannot open {}: {}", path, sqlite3_errstr(status));
    return handle.get();
}

int Connection::TryOpen() {
    sqlite3* opened = nullptr;
    int status = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a handle even when opening fails, and it needs closing too, so it
    // is stored before the status is checked.
    handle.reset(opened);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(opened, BusyMilliseconds);
        // Runs at each opening, so the schema must accept tables that exist. It is also the first
        // real read, which reveals a damaged file.
        status = sqlite3_exec(opened, schema, nullptr, nullptr, nullptr);
    }
    if (status != SQLITE_OK)
        handle.reset();
    return status;
}

}
