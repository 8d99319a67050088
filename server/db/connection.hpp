#pragma once
// One database session, whatever the engine behind it. Statements are declared once as `Sql`
// constants with `?` placeholders and prepared on first use per connection; values are always bound,
// never pasted into the text.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace marblix_service {

enum class Dialect { SQLite, PostgreSQL };

// A statement text with a stable slot number for the per-connection cache of prepared statements.
struct Sql {
    int slot;
    const char* text;
};

using Value = std::variant<std::int64_t, std::string>;

class Row {
public:
    explicit Row(std::vector<std::optional<std::string>> cells) : cells_(std::move(cells)) {}
    bool IsNull(std::size_t i) const { return !cells_.at(i).has_value(); }
    std::int64_t Int(std::size_t i) const;  // 0 for NULL
    std::string Text(std::size_t i) const { return cells_.at(i).value_or(""); }

private:
    std::vector<std::optional<std::string>> cells_;
};

struct Result {
    std::vector<Row> rows;
    std::int64_t changed = 0;  // rows inserted, updated or deleted
};

// A uniqueness rule or a concurrent writer got in the way; the whole unit of work may simply run again.
class ConflictError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The database is unreachable or refused a statement for a reason a retry will not mend.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual Dialect dialect() const = 0;
    // Fixed text without parameters: schema changes and transaction control.
    virtual void Exec(const std::string& sql) = 0;
    virtual Result Run(const Sql& sql, const std::vector<Value>& params) = 0;
    // Each later call answers within this, or ends with a DatabaseError (the connection may then be
    // unusable; the storage lets it go).
    virtual void SetTimeout(std::chrono::milliseconds timeout) = 0;
    virtual std::chrono::milliseconds timeout() const = 0;
};

// "5 s", "0.5 s": a timeout as messages give it.
std::string SecondsText(std::chrono::milliseconds t);

// A longer bound for one piece of work (a schema step on a big table), the usual one again after it.
class ScopedTimeout {
public:
    ScopedTimeout(Connection& db, std::chrono::milliseconds timeout) : db_(db), before_(db.timeout()) {
        db_.SetTimeout(timeout);
    }
    ~ScopedTimeout() {
        try {
            db_.SetTimeout(before_);
        } catch (...) {}  // a failed transaction: its rollback restores the setting
    }
    ScopedTimeout(const ScopedTimeout&) = delete;
    ScopedTimeout& operator=(const ScopedTimeout&) = delete;

private:
    Connection& db_;
    std::chrono::milliseconds before_;
};

}  // namespace marblix_service
