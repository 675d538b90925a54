/*
 * Runs SQL on an SQLite file and looks after the file itself. Run steps a statement that the
 * connection prepares once and keeps, and Transaction wraps such runs so that they take effect
 * together or not at all. Their results go through Connection::Require, which turns a failure into
 * a DatabaseError and decides whether it means damage. The static functions work on paths without
 * a connection: they judge a file, put a damaged one by, or swap in a finished draft.
 */
#include "platform/store/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

struct Closer {
  void operator()(sqlite3* handle) const { sqlite3_close(handle); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Gives a borrowed statement back to the cache instead of destroying it. Without the reset, the
// next Run of the same SQL could not bind its parameters.
struct Resetter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }
};

std::string UriOf(const std::filesystem::path& file, Database::Access access) {
  std::string uri = "file:";
  // Every byte is escaped, so a '?', '#' or '%' in a file name cannot be read as part of the
  // address: "a?" becomes "%61%3F".
  for (const unsigned char letter : file.string()) {
    uri += fmt::format("%{:02X}", letter);
  }
  switch (access) {
    case Database::Access::Write:
      return uri + "?mode=rwc";
    case Database::Access::Inspect:
      return uri + "?mode=rw";
    case Database::Access::ReadFileOnly:
      // Immutable makes SQLite skip locking and ignore the write-ahead log, so only the main
      // file's content is seen.
      return uri + "?mode=ro&immutable=1";
  }
  return uri;
}

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    return sqlite3_bind_int64(statement, position, *integer);
  }
  if (const auto* real = std::get_if<double>(&value)) {
    return sqlite3_bind_double(statement, position, *real);
  }
  // SQLITE_STATIC means that SQLite makes no copy: the text must stay alive and unchanged until
  // the statement has finished stepping.
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
      // SQLite stores a bound NaN as NULL, so this gives back what Bind was given.
      return std::numeric_limits<double>::quiet_NaN();
    default:
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
  }
}

// Reaches the disk with what has been written to the file or folder. Throws
// std::filesystem::filesystem_error, but not for a folder: some file systems cannot sync those,
// and the database itself goes on without it there.
void Sync(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  // Taken at once, because close and is_directory may overwrite errno.
  const std::error_code error(errno, std::generic_category());
  if (descriptor >= 0) {
    close(descriptor);
  }
  if (!synced && !is_directory(path)) {
    throw std::filesystem::filesystem_error("cannot bring to the disk", path, error);
  }
}

// The page size that the file's header gives, or 0 when it gives none. A file that may not be
// read is not a damaged one: that is an error of its own.
std::uintmax_t PageSizeOf(const std::filesystem::path& file) {
  // The explicit length keeps the closing zero byte, which is part of the signature.
  constexpr std::string_view kFormat("SQLite format 3\0", 16);
  constexpr std::size_t kPageSizeAt = 16;
  std::array<char, kFormat.size() + 2> header{};
  // O_NONBLOCK keeps the call from waiting for a writer if the path is a pipe.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    throw DatabaseError(fmt::format("{}: {}", file.string(), std::strerror(errno)), false);
  }
  const ssize_t got = ::read(descriptor, header.data(), header.size());
  ::close(descriptor);
  if (got != std::ssize(header)) {
    return 0;
  }
  if (std::string_view(header.data(), kFormat.size()) != kFormat) {
    return 0;
  }
  // The field is big-endian: bytes 0x10 0x00 give 4096. The casts stop a byte such as 0x80 from
  // turning negative where char is signed.
  const std::uintmax_t size = static_cast<unsigned char>(header[kPageSizeAt]) << 8 |
                              static_cast<unsigned char>(header[kPageSizeAt + 1]);
  // One stands for the largest, which does not fit in the field.
  return size == 1 ? 65536 : size;
}

}  // namespace

struct Database::Connection {
  // The message is the handle's latest error, so call this before anything else uses the handle. A
  // busy database or a full disk is reported as not damaged.
  void Require(int result, int expected = SQLITE_OK) const {
    if (result == expected) {
      return;
    }
    // Our statements are fixed, so a plain error means that a table or column has gone.
    const bool damaged =
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errmsg(handle.get())),
                        damaged);
  }

  sqlite3_stmt* Prepared(const std::string& sql) {
    // If preparing throws, the empty entry stays and the next call tries again. Only the first
    // statement in the text is compiled, so pass one at a time.
    auto& statement = statements[sql];
    if (!statement) {
      sqlite3_stmt* prepared = nullptr;
      Require(sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &prepared, nullptr));
      statement.reset(prepared);
    }
    return statement.get();
  }

  std::filesystem::path file;
  std::unique_ptr<sqlite3, Closer> handle;
  // Declared after the handle so that it is destroyed first: sqlite3_close refuses while
  // statements are still open.
  std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

Database::Database(const std::filesystem::path& file, Access access)
    : connection(std::make_unique<Connection>(Connection{.file = file})) {
  sqlite3* handle = nullptr;
  // The mode in the address narrows these flags, so only Write creates a missing file.
  const int result =
      sqlite3_open_v2(UriOf(file, access).c_str(), &handle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  // A failed open usually still yields a handle, which holds the error message and has to be
  // closed, so it is taken over before the check.
  connection->handle.reset(handle);
  connection->Require(result);
  // Closing the last connection would otherwise move the log into the main file and delete it,
  // changing what was only to be looked at.
  if (access != Access::Write) {
    connection->Require(sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
  }
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

std::vector<Database::Row> Database::Run(const std::string& sql,
                                         std::initializer_list<Value> parameters) {
  const std::unique_ptr<sqlite3_stmt, Resetter> statement(connection->Prepared(sql));
  int position = 0;
  for (const Value& parameter : parameters) {
    // SQLite counts parameters from 1.
    connection->Require(Bind(statement.get(), ++position, parameter));
  }
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
      row.push_back(ReadColumn(statement.get(), column));
    }
  }
  // The loop ends on errors too. Anything but SQLITE_DONE throws, and the rows read so far are
  // discarded.
  connection->Require(result, SQLITE_DONE);
  return rows;
}

void Database::Transaction(const std::function<void()>& changes) {
  // IMMEDIATE takes the write lock now, so a conflict shows before any change is made. It stands
  // outside the try because a failed BEGIN leaves nothing to roll back; a nested Transaction fails
  // here.
  Run("BEGIN IMMEDIATE");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    // This fails only when the error has already rolled the transaction back.
    sqlite3_exec(connection->handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// SQLite finds the log by this name, so a copied database needs its log named to match.
std::filesystem::path Database::LogOf(const std::filesystem::path& file) {
  return file.string() + "-wal";
}

void Database::KeepDamaged(const std::filesystem::path& file) {
  std::filesystem::path kept;
  int number = 0;
  do {
    kept = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (exists(kept));
  // A second name needs no room on the disk, but not every file system has them.
  const auto keep = [](const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code noLink;
    create_hard_link(from, to, noLink);
    if (noLink) {
      copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
  };
  // A link shares its bytes with the original, so the original is to be replaced afterwards, as
  // PutInPlace does, and not written over.
  keep(file, kept);
  if (exists(LogOf(file))) {
    keep(LogOf(file), LogOf(kept));
  }
}

bool Database::HoldsWholePages(const std::filesystem::path& file) {
  constexpr std::uintmax_t kSmallestPage = 512;
  std::error_code missing;
  const std::uintmax_t size = file_size(file, missing);
  if (missing) {
    return false;
  }
  // With pages of 4096, a size of 12288 passes, while 10000 leaves a remainder and falls through
  // to the log.
  if (size > 0) {
    const std::uintmax_t pageSize = PageSizeOf(file);
    if (pageSize >= kSmallestPage && size % pageSize == 0) {
      return true;
    }
  }
  std::error_code noLog;
  // Pages may still be only in the log, so a log with content counts even beside an empty main
  // file. On failure file_size returns the largest value, hence the second test.
  return file_size(LogOf(file), noLog) > 0 && !noLog;
}

void Database::PutInPlace(const std::filesystem::path& draft, const std::filesystem::path& file) {
  // A bare file name has an empty parent, which cannot be opened; "." stands for the current
  // folder.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  // The draft's content must be on the disk before it takes the name, or a power cut could leave
  // the name on an incomplete file. The last sync makes the rename itself last. Both paths must be
  // on one file system, or rename throws.
  Sync(draft);
  Sync(folder);
  rename(draft, file);
  Sync(folder);
}
