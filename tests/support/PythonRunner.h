#pragma once

// Runs a Python snippet under Debian's interpreter (ZUV_TEST_PYTHON, else
// /usr/bin/python3) and returns what it printed. Tests use it as a decoder and
// encoder independent of ours:
//
//   if (!pythonHasModule("msgpack")) GTEST_SKIP() << "python3-msgpack missing";
//   const std::string out = runPython("import sys; print(sys.argv[1])", {"hi"});

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace zuv::testing {

inline std::string pythonPath() {
    const char* configured = std::getenv("ZUV_TEST_PYTHON");
    return configured && *configured ? configured : "/usr/bin/python3";
}

struct PythonResult {
    int exitStatus = -1;
    std::string output;  // standard output only
};

// Runs `script` with `args` as sys.argv[1:]; no shell is involved.
inline PythonResult runPythonScript(const std::string& script,
                                    const std::vector<std::string>& args = {}) {
    namespace fs = std::filesystem;
    static std::atomic<int> runs{0};
    const fs::path dir = fs::temp_directory_path() / ("zuv-python-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(++runs));
    fs::create_directories(dir);
    const fs::path scriptPath = dir / "snippet.py";
    const fs::path outputPath = dir / "stdout";
    std::ofstream(scriptPath) << script;

    std::vector<std::string> argv{pythonPath(), scriptPath.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& arg : argv) cargv.push_back(arg.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    PythonResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outputPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    result.output = text.str();
    fs::remove_all(dir);
    return result;
}

// The snippet's output; throws when it fails.
inline std::string runPython(const std::string& script, const std::vector<std::string>& args = {}) {
    PythonResult result = runPythonScript(script, args);
    if (result.exitStatus != 0) {
        throw std::runtime_error("python snippet failed (" + std::to_string(result.exitStatus) +
                                 "): " + result.output);
    }
    return result.output;
}

inline bool pythonHasModule(const std::string& module) {
    return runPythonScript("import " + module).exitStatus == 0;
}

}  // namespace zuv::testing
