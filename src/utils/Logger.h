#pragma once

// The runtime's levelled logger. Lines go to the log file and, when asked
// for, to standard error; which ones is read once from the environment.
//
//   Logger::shared().warn("No client socket, cannot send event");
//
// The caller's file, function and line are taken at the call site.

#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "utils/DebugPrint.h"

namespace zuv {

enum class LogLevel : int { debug = 0, info = 1, warn = 2, error = 3 };

// A level only for 0 to 3.
std::optional<LogLevel> logLevelFromValue(int value);

// "DEBUG", "INFO", "WARN", "ERROR".
std::string_view levelWord(LogLevel level);

inline constexpr std::string_view kDefaultLogPath = "/tmp/zuv.log";

struct LogConfig {
    LogLevel minLevel = LogLevel::debug;
    bool fileEnabled = true;
    bool consoleEnabled = false;

    // Reads ZUV_LOG_LEVEL, ZUV_LOG_FILE_ENABLED and ZUV_LOG_CONSOLE through
    // `lookup` (a getenv); unset or unrecognised values keep the defaults.
    template <class Lookup>
    static LogConfig fromLookup(Lookup&& lookup) {
        return fromValues(lookup("ZUV_LOG_LEVEL"), lookup("ZUV_LOG_FILE_ENABLED"),
                          lookup("ZUV_LOG_CONSOLE"));
    }
    static LogConfig fromValues(const char* level, const char* fileEnabled,
                                const char* consoleEnabled);

    // The process's settings, read from its environment on first use.
    static const LogConfig& shared();

    bool operator==(const LogConfig&) const = default;
};

// The items of a logged debugPrint, each in its plain textual form (texts
// unquoted, numbers and flags as written).
class LogItems {
  public:
    template <DebugItem... Items>
    LogItems(const Items&... items) {  // NOLINT: implicit, so call sites read {a, b}
        texts_.reserve(sizeof...(Items));
        (add(items), ...);
    }

    [[nodiscard]] std::string joined(std::string_view separator) const;

  private:
    template <DebugItem T>
    void add(const T& item) {
        if constexpr (std::same_as<T, bool>) {
            texts_.emplace_back(item ? "true" : "false");
        } else if constexpr (std::same_as<T, char>) {
            texts_.emplace_back(1, item);
        } else if constexpr (std::integral<T> || std::floating_point<T>) {
            // The debug form writes numbers as written; only texts get quotes.
            texts_.push_back(debugLine(item));
        } else {
            texts_.emplace_back(std::string_view(item));
        }
    }

    std::vector<std::string> texts_;
};

// While a batch of lines (BatchedLines) is open, file lines are held and
// written together when it ends, with one sync: a patch message logs a line
// per operation. Lines keep their order, from every thread.
class Logger final : private HeldLines {
  public:
    // `consoleFd` is where the console copy goes (standard error outside tests).
    Logger(LogConfig config, std::string path, int consoleFd = 2);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // The process's logger: shared settings, the fixed log path.
    static Logger& shared();

    void debug(std::string_view message,
               std::source_location where = std::source_location::current());
    void info(std::string_view message,
              std::source_location where = std::source_location::current());
    void warn(std::string_view message,
              std::source_location where = std::source_location::current());
    void error(std::string_view message,
               std::source_location where = std::source_location::current());

    // A debug line of the items joined by `separator`; the terminator is
    // accepted for the shape of a print and ignored (a line ends with one newline).
    void debugPrint(const LogItems& items, std::string_view separator = " ",
                    std::string_view terminator = "\n",
                    std::source_location where = std::source_location::current());

    // A line whose location ("SocketServer:sendEvent:44") is given rather
    // than taken from the call site: for lines whose site name log readers
    // know, whichever file now writes them.
    void logAt(std::string_view location, LogLevel level, std::string_view message);

    // Removes the log file; a failure (usually: none there) is ignored.
    void clearLog();

    [[nodiscard]] const LogConfig& config() const { return config_; }
    [[nodiscard]] const std::string& path() const { return path_; }

    // Whether a line of this level is written anywhere: lets a caller skip
    // building an expensive message nobody reads.
    [[nodiscard]] bool wants(LogLevel level) const;

  private:
    void log(LogLevel level, std::string_view message, const std::source_location& where);
    void write(LogLevel level, std::string_view location, std::string_view message);
    void appendToFile(std::string_view lines);
    // Writes the held lines and empties the hold.
    void appendHeld();
    void copyToConsole(std::string_view line);
    void release() override;

    const LogConfig config_;
    const std::string path_;
    const int consoleFd_;
    std::mutex mutex_;  // one line at a time, across both sinks
    std::string held_;  // file lines waiting for a batch to end
};

// "sendEvent" out of a compiler's function signature, GCC's or clang's.
std::string_view functionName(std::string_view signature);

// "SocketServer:sendEvent:44" from a source location.
std::string logLocation(const std::source_location& where);

// The whole line with its newline, for a given local time stamp.
std::string formatLogLine(std::string_view timestamp, LogLevel level, std::string_view location,
                          std::string_view message);

// Removes the shared logger's file (start-up calls it first thing).
void clearLog();

}  // namespace zuv
