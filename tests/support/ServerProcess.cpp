/*
 * Runs the backend as a child process and learns its port from a pipe on its standard output.
 * Start blocks until that line arrives, and Kill ends the child and reaps it.
 */
#include "support/ServerProcess.h"

#include <csignal>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Strings.h"
#include "support/EngineTest.h"

void ServerProcess::Start() {
    const std::string program = BuildFolder() + "/palisade-backend";
    const std::string address = "127.0.0.1:" + _port;
    int output[2];
    if (pipe(output) != 0 || (_process = fork()) < 0) throw std::runtime_error("cannot start the server");
    if (_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--db", _database.c_str(), "--listen", address.c_str(),
              nullptr);
        // Reached only if execl fails; _exit skips the exit handlers copied from the test.
        _exit(1);
    }
    // With this end still open here, the read below would never see the end of a server that died
    // silently.
    close(output[1]);

    // Its one line of output ends with the port.
    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (line.empty()) throw std::runtime_error("the server did not come up");
    // The first start asks for port 0 and the system picks one; keeping it makes a restart use the
    // same.
    _port = std::string(SplitWords(line).back());
}

void ServerProcess::Kill() {
    if (_process <= 0) return;
    kill(_process, SIGKILL);
    waitpid(std::exchange(_process, 0), nullptr, 0);
}
