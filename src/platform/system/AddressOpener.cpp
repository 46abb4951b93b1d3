/*
 * Checks that an address is a web address, then records it or starts a helper program to open it.
 * Open is the public way in and makes the check before OpenChecked, so the implementations need
 * not repeat it. SystemOpener keeps the ids of started helpers until Reap collects them.
 */
#include "platform/system/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/http/HttpClient.h"

// POSIX leaves it to the program to declare this; it passes the game's environment on to the
// helper.
extern char** environ;

namespace lf {

std::unique_ptr<AddressOpener> AddressOpener::CreateDefault() {
    return std::make_unique<RecordingOpener>();
}

Status AddressOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) return Error{"not an http or https address: " + address};
    return OpenChecked(address);
}

Status RecordingOpener::OpenChecked(const std::string& address) {
    opened.push_back(address);
    engine().log().Write("Open address (not opened in this run): " + address);
    return {};
}

// Success means only that the helper was started; its exit status is not reported.
Status SystemOpener::OpenChecked(const std::string& address) {
    std::vector<char*> argv{program_.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    const int failed =
        posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failed != 0) return Error{"cannot start " + program_ + ": " + std::strerror(failed)};
    children_.push_back(child);
    return {};
}

void SystemOpener::Reap() {
    std::erase_if(children_, [](int child) {
        int status = 0;
        // WNOHANG keeps the frame from waiting: a running child gives 0 and stays listed. ECHILD
        // means there is no such child left to wait for, so it is dropped too.
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || (done < 0 && errno == ECHILD);
    });
}

SystemOpener::~SystemOpener() {
    // A helper still running is left to finish on its own; it is reaped with the game.
    Reap();
}

}  // namespace lf
