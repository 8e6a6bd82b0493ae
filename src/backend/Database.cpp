/*
 * Wraps SQLite's C calls so that their failures become exceptions, nearly all through
 * `Database::Fail`, which reads the connection's last error and so must come before any other call
 * on it. Statements and transactions refer to their database and must end before it does.
 */
#include "backend/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <cerrno>

#include <stdexcept>

namespace tovalin {
namespace {

constexpr int kBusyMilliseconds = 5000;  // How long to wait for another program's write.
constexpr mode_t kOwnerOnly = 0600;

}  // namespace

Statement::Statement(Database& database, std::string_view sql) : database_(database) {
  // When preparing fails, SQLite leaves `statement_` null, so nothing is lost though the
  // destructor won't run.
  if (sqlite3_prepare_v2(database.handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                         nullptr) != SQLITE_OK) {
    database.Fail("preparing a statement");
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end after this call.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    database_.Fail("binding a value");
  }
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
  if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) database_.Fail("binding a value");
  return *this;
}

Statement& Statement::Bind(int index, std::nullopt_t) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) database_.Fail("binding a value");
  return *this;
}

bool Statement::Step() {
  // SQLite restarts a finished statement on the next step, so callers must stop at the first
  // false.
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  database_.Fail("running a statement");
}

void Statement::Run() {
  while (Step()) {
  }
}

std::string Statement::Text(int column) const {
  // The text is fetched before its size, since fetching may convert the value and change its
  // length.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

std::int64_t Statement::Number(int column) const {
  return sqlite3_column_int64(statement_, column);
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

Database::Database(const std::string& file) {
  // Only its owner may read it, for it holds the hashes of tokens and secrets. SQLite gives its
  // journals the file's permissions.
  if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly); made >= 0) {
    ::close(made);
  }
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &handle_, flags, nullptr) != SQLITE_OK) {
    // A failed open usually still gives a handle, which holds the reason: it is copied before the
    // close, and closed here because a throwing constructor runs no destructor.
    const std::string reason = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
    sqlite3_close(handle_);
    throw std::runtime_error("cannot open the database " + file + ": " + reason);
  }
  sqlite3_busy_timeout(handle_, kBusyMilliseconds);
}

Database::~Database() { sqlite3_close(handle_); }

void Database::Execute(const char* sql) {
  if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("running SQL");
}

int Database::Changes() const { return sqlite3_changes(handle_); }

void Database::Fail(std::string_view doing) const {
  const std::string failure =
      "database error while " + std::string(doing) + ": " + sqlite3_errmsg(handle_);
  // SQLite keeps the system's reason from the last failure that was the system's, so it tells why
  // only when this one was.
  const int code = sqlite3_errcode(handle_) & 0xff;
  // Only the low byte names the kind of failure: 778, SQLITE_IOERR_WRITE, becomes 10,
  // SQLITE_IOERR.
  const bool systemFailed = code == SQLITE_IOERR || code == SQLITE_CANTOPEN;
  if (code == SQLITE_FULL || (systemFailed && sqlite3_system_errno(handle_) == ENOSPC)) {
    throw DiskFull(failure);
  }
  throw std::runtime_error(failure);
}

Transaction::Transaction(Database& database) : database_(database) {
  // IMMEDIATE takes the write lock now, so the wait for another writer happens here and not
  // midway, after reads.
  database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  // Not through `Execute`, whose exception would end the program if thrown from a destructor.
  if (!done_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  database_.Execute("COMMIT");
  // Set only once COMMIT has succeeded, so a failed one is still rolled back.
  done_ = true;
}

}  // namespace tovalin
