#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tovalin {

class Database;

// A write that failed for want of room on the disk. Nothing of it is kept.
class DiskFull : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One prepared statement. Values are bound by position, from 1, and never pasted into the SQL.
class Statement {
 public:
  Statement(Database& database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t number);
  Statement& Bind(int index, std::nullopt_t);

  // Binds the values to the parameters in order, from the first.
  template <class... Values>
  Statement& BindAll(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    return *this;
  }

  // Runs to the next row: false when there is none. Throws on failure.
  bool Step();

  // Runs to the end, for statements that give no rows.
  void Run();

  std::string Text(int column) const;  // Columns count from 0; NULL reads as "".
  std::int64_t Number(int column) const;
  bool IsNull(int column) const;

 private:
  Database& database_;
  sqlite3_stmt* statement_ = nullptr;
};

// An SQLite file, opened for reading and writing and made when missing. Not for two threads at
// once: its owner takes care of that.
class Database {
 public:
  explicit Database(const std::string& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs SQL that has no values in it, such as the schema.
  void Execute(const char* sql);

  // Rows changed by the last statement.
  int Changes() const;

  sqlite3* handle() const { return handle_; }
  // Throws the last failure, as DiskFull when the disk is full.
  [[noreturn]] void Fail(std::string_view doing) const;

 private:
  sqlite3* handle_ = nullptr;
};

// Commits when `Commit` is called, and rolls back when it goes out of scope without that.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& database_;
  bool done_ = false;
};

}  // namespace tovalin
