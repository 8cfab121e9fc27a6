#pragma once

#include "Engine/Tasks/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform {

/// Where the local services keep their databases; empty keeps them in memory.
struct DatabaseFolder {
    std::string path;
};

/// One SQLite file, opened on first use; a damaged one is set aside and begun anew. For one thread at a time.
class Connection {
public:
    struct Bytes {
        std::string_view data;
    };
    using Parameter = std::variant<std::int64_t, std::string_view, Bytes>;

    /// Another process may have stored anything, so a cell converts to whichever is asked for.
    struct Cell {
        std::int64_t number = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    /// `schema` runs at every opening.
    Connection(const DatabaseFolder& folder, std::string_view name, const char* schema);

    /// Values travel only as parameters, never inside the statement.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// All of `work` or none of it.
    void Transaction(const std::function<void()>& work);

private:
    sqlite3* Handle();
    int TryOpen();

    std::string folder;
    std::string path;
    const char* schema;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

/// A connection that is only ever used on the worker thread, and lasts until the work handed to it is done.
class Database {
public:
    Database(Engine::Scheduler& scheduler, const DatabaseFolder& folder, std::string_view name, const char* schema)
        : scheduler(scheduler), connection(std::make_shared<Connection>(folder, name, schema)) {}

    /// `work` takes a `Connection&`, and owns all else that it uses.
    template <class Work>
    auto Use(Work work) {
        return scheduler.Background([connection = connection, work = std::move(work)] { return work(*connection); });
    }

private:
    Engine::Scheduler& scheduler;
    std::shared_ptr<Connection> connection;
};

}
