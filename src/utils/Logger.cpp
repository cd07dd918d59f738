#include "utils/Logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace zuv {
namespace {

// Names the runtime side as the writer of a line (the driver has its own).
constexpr std::string_view kTag = "zuvrt ";

// Held lines go out early past this size, so a long batch holds little.
constexpr std::size_t kMostHeld = std::size_t(1) << 20;
// Room for the usual batch and the line that takes it past the size above.
constexpr std::size_t kHeldRoom = kMostHeld + (std::size_t(64) << 10);

std::string lowercased(const char* value) {
    std::string text(value);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool isOneOf(const std::string& value, std::initializer_list<std::string_view> accepted) {
    return std::find(accepted.begin(), accepted.end(), value) != accepted.end();
}

// Lines come in bursts within one second: the date and time part is made
// once a second per thread, only the milliseconds each line.
std::string localTimestamp() {
    using namespace std::chrono;
    thread_local std::time_t shownSecond = -1;
    thread_local char secondText[24];
    thread_local std::size_t secondLength = 0;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (seconds != shownSecond) {
        std::tm local{};
        localtime_r(&seconds, &local);
        secondLength = std::strftime(secondText, sizeof secondText, "%Y-%m-%d %H:%M:%S", &local);
        shownSecond = seconds;
    }
    std::string text;
    text.reserve(secondLength + 4);
    text.append(secondText, secondLength).push_back('.');
    text.push_back(char('0' + millis / 100));
    text.push_back(char('0' + millis / 10 % 10));
    text.push_back(char('0' + millis % 10));
    return text;
}

// Where the parameter list opens: clang writes unnamed scopes as "(anonymous
// namespace)" and "(anonymous class)", which open none.
std::size_t parameterListStart(std::string_view signature) {
    auto open = signature.find('(');
    while (open != std::string_view::npos && signature.substr(open + 1).starts_with("anonymous ")) {
        open = signature.find('(', open + 1);
    }
    return open;
}

}  // namespace

std::string_view functionName(std::string_view signature) {
    std::string_view name = signature.substr(0, parameterListStart(signature));
    if (const auto space = name.rfind(' '); space != std::string_view::npos) {
        name.remove_prefix(space + 1);
    }
    if (const auto scope = name.rfind("::"); scope != std::string_view::npos) {
        name.remove_prefix(scope + 2);
    }
    return name;
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

}  // namespace

std::optional<LogLevel> logLevelFromValue(int value) {
    if (value < 0 || value > 3) return std::nullopt;
    return LogLevel(value);
}

std::string_view levelWord(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return "DEBUG";
        case LogLevel::info:
            return "INFO";
        case LogLevel::warn:
            return "WARN";
        case LogLevel::error:
            return "ERROR";
    }
    return "DEBUG";
}

LogConfig LogConfig::fromValues(const char* level, const char* fileEnabled,
                                const char* consoleEnabled) {
    LogConfig config;
    if (level != nullptr) {
        const std::string value = lowercased(level);
        if (value == "debug") config.minLevel = LogLevel::debug;
        if (value == "info") config.minLevel = LogLevel::info;
        if (value == "warn" || value == "warning") config.minLevel = LogLevel::warn;
        if (value == "error") config.minLevel = LogLevel::error;
    }
    if (fileEnabled != nullptr && isOneOf(lowercased(fileEnabled), {"0", "false", "no"})) {
        config.fileEnabled = false;
    }
    if (consoleEnabled != nullptr && isOneOf(lowercased(consoleEnabled), {"1", "true", "yes"})) {
        config.consoleEnabled = true;
    }
    return config;
}

const LogConfig& LogConfig::shared() {
    static const LogConfig config = fromLookup([](const char* name) { return std::getenv(name); });
    return config;
}

std::string LogItems::joined(std::string_view separator) const {
    std::string text;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (i > 0) text += separator;
        text += texts_[i];
    }
    return text;
}

std::string logLocation(const std::source_location& where) {
    std::string_view file = where.file_name();
    if (const auto slash = file.rfind('/'); slash != std::string_view::npos) {
        file.remove_prefix(slash + 1);
    }
    file = file.substr(0, file.rfind('.'));
    std::string location(file);
    location += ':';
    location += functionName(where.function_name());
    location += ':';
    location += std::to_string(where.line());
    return location;
}

namespace {

void appendLogLine(std::string& out, std::string_view timestamp, LogLevel level,
                   std::string_view location, std::string_view message) {
    constexpr std::size_t kLevelWidth = 8;
    const std::string_view word = levelWord(level);
    out.append(timestamp).append(" | ").append(word);
    out.append(kLevelWidth - std::min(word.size(), kLevelWidth), ' ').append(" | ").append(kTag);
    out.append(" | ").append(location).append(" - ").append(message).push_back('\n');
}

}  // namespace

std::string formatLogLine(std::string_view timestamp, LogLevel level, std::string_view location,
                          std::string_view message) {
    std::string line;
    line.reserve(timestamp.size() + location.size() + message.size() + 32);
    appendLogLine(line, timestamp, level, location, message);
    return line;
}

Logger::Logger(LogConfig config, std::string path, int consoleFd)
    : config_(config), path_(std::move(path)), consoleFd_(consoleFd) {}

Logger::~Logger() {
    BatchedLines::forget(*this);
    release();
}

Logger& Logger::shared() {
    static Logger logger(LogConfig::shared(), std::string(kDefaultLogPath));
    return logger;
}

void Logger::debug(std::string_view message, std::source_location where) {
    log(LogLevel::debug, message, where);
}
void Logger::info(std::string_view message, std::source_location where) {
    log(LogLevel::info, message, where);
}
void Logger::warn(std::string_view message, std::source_location where) {
    log(LogLevel::warn, message, where);
}
void Logger::error(std::string_view message, std::source_location where) {
    log(LogLevel::error, message, where);
}

void Logger::debugPrint(const LogItems& items, std::string_view separator,
                        std::string_view /*terminator*/, std::source_location where) {
    if (LogLevel::debug < config_.minLevel) return;
    log(LogLevel::debug, items.joined(separator), where);
}

void Logger::clearLog() {
    ::unlink(path_.c_str());
}

void Logger::logAt(std::string_view location, LogLevel level, std::string_view message) {
    if (wants(level)) write(level, location, message);
}

bool Logger::wants(LogLevel level) const {
    return level >= config_.minLevel && (config_.fileEnabled || config_.consoleEnabled);
}

void Logger::log(LogLevel level, std::string_view message, const std::source_location& where) {
    if (!wants(level)) return;
    // A burst of lines mostly comes from one place: its text is made once.
    thread_local const char* lastFile = nullptr;
    thread_local const char* lastFunction = nullptr;
    thread_local std::uint_least32_t lastLine = 0;
    thread_local std::string lastLocation;
    if (where.file_name() != lastFile || where.function_name() != lastFunction ||
        where.line() != lastLine) {
        lastLocation = logLocation(where);
        lastFile = where.file_name();
        lastFunction = where.function_name();
        lastLine = where.line();
    }
    write(level, lastLocation, message);
}

void Logger::write(LogLevel level, std::string_view location, std::string_view message) {
    const std::string timestamp = localTimestamp();
    const std::lock_guard lock(mutex_);
    // Once lines are held, later ones from any thread wait behind them.
    if (config_.fileEnabled && (BatchedLines::isOpen() || !held_.empty())) {
        if (held_.capacity() < kHeldRoom) held_.reserve(kHeldRoom);
        // Written in place: a batch holds thousands of lines.
        const std::size_t start = held_.size();
        appendLogLine(held_, timestamp, level, location, message);
        if (config_.consoleEnabled) copyToConsole(std::string_view(held_).substr(start));
        if (BatchedLines::isOpen()) BatchedLines::releaseAtEnd(*this);
        if (held_.size() >= kMostHeld) appendHeld();
        return;
    }
    const std::string line = formatLogLine(timestamp, level, location, message);
    if (config_.fileEnabled) appendToFile(line);
    if (config_.consoleEnabled) copyToConsole(line);
}

void Logger::release() {
    const std::lock_guard lock(mutex_);
    if (!held_.empty()) appendHeld();
}

void Logger::appendHeld() {
    appendToFile(held_);
    // A patch's lines fill a megabyte; an idle runtime should not keep it.
    held_.clear();
    held_.shrink_to_fit();
}

// Opened per write so a removed file comes back; a symlink or anything but a
// regular file of ours at the path is left alone and the lines dropped.
void Logger::appendToFile(std::string_view lines) {
    const int fd =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        if (writeAll(fd, lines)) ::fsync(fd);
    }
    ::close(fd);
}

void Logger::copyToConsole(std::string_view line) {
    writeAll(consoleFd_, line);
}

void clearLog() {
    Logger::shared().clearLog();
}

}  // namespace zuv
